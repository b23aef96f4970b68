#include "Packer/Texts/TextJobs.h"

#include "Base/Text.h"
#include "Packer/Sources.h"

#include <fmt/format.h>
#include <map>

namespace Packer {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

using TKeyOwners = std::map<std::string, TPath>;

TJob Verbatim(const TPath& Source, std::string Name, const std::string& Text)
{
    return {Source, WizardsArchive, std::move(Name), Text, [Text] { return ToBytes(Text); }};
}

/// The game would silently show only one of two texts with the same key.
void ClaimKeys(const TPath& File, std::string_view Text, TKeyOwners& Owners)
{
    for (const std::string_view Line : Split(Text, '\n')) {
        const std::string_view Key = Trim(Line);
        if (!Key.starts_with('[') || !Key.ends_with(']'))
            continue;
        if (const auto [Owner, IsNew] = Owners.emplace(LowerCase(Key), File); !IsNew)
            throw TSourceError(File, fmt::format("{} is already in {}", Key, Owner->second.filename().string()));
    }
}

TJob JoinTexts(const TPath& Folder, std::string Name)
{
    std::string Joined(Utf8Mark);
    TKeyOwners Owners;
    for (const TPath& File : ListSources(Folder, ".txt")) {
        std::string Text = ReadSource(File);
        if (Text.starts_with(Utf8Mark))
            Text.erase(0, Utf8Mark.size());
        if (ToUtf8(ToUtf32(Text)) != Text)
            throw TSourceError(File, "is not UTF-8");

        ClaimKeys(File, Text, Owners);
        Joined += Text.ends_with('\n') ? Text : Text + '\n';
    }
    return Verbatim(Folder, std::move(Name), Joined);
}

} // namespace

std::vector<TJob> PlanTexts(const TPath& ContentFolder)
{
    std::vector<TJob> Jobs{JoinTexts(ContentFolder / "Texts/Phrases", "phrases.txt"),
                           JoinTexts(ContentFolder / "Texts/Stories", "stories.txt")};
    for (const TPath& File : ListSources(ContentFolder / "Rules", ".xml")) {
        ReadXml(File); // Stops the build, rather than the game, at a file that is not well formed.
        Jobs.push_back(Verbatim(File, File.filename().string(), ReadSource(File)));
    }
    return Jobs;
}

} // namespace Packer
