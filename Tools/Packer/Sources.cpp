#include "Packer/Sources.h"

#include <algorithm>
#include <fmt/format.h>

namespace Packer {

std::vector<TPath> ListSources(const TPath& Folder, std::string_view Extension)
{
    std::vector<TPath> Files;
    std::error_code NoFolder;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder, NoFolder)) {
        if (Entry.path().extension() == Extension)
            Files.push_back(Entry.path());
    }
    std::ranges::sort(Files);
    return Files;
}

std::string ReadSource(const TPath& File)
{
    const std::optional<TBytes> Bytes = ReadFile(File);
    if (!Bytes)
        throw TSourceError(File, "cannot be read");
    return std::string(AsText(*Bytes));
}

pugi::xml_document ReadXml(const TPath& File)
{
    const std::string Text = ReadSource(File);
    pugi::xml_document Document;
    if (const pugi::xml_parse_result Result = Document.load_buffer(Text.data(), Text.size()); !Result) {
        const auto Line = 1 + std::ranges::count(Text.substr(0, Result.offset), '\n');
        throw TSourceError(File, fmt::format("line {}: {}", Line, Result.description()));
    }
    return Document;
}

} // namespace Packer
