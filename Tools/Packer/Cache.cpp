#include "Packer/Cache.h"

#include "Packer/Sources.h"
#include "Shared/Archive/ArchiveMD5.h"

#include <fmt/format.h>

namespace Packer {

std::string Fingerprint(std::string_view Text)
{
    return fmt::format("{:02x}", fmt::join(MD5Buffer(AsBytes(Text)), ""));
}

TCache::TCache(TPath Folder) : Folder(std::move(Folder)) {}

TBytes TCache::Fetch(const std::string& Key, const std::function<TBytes()>& Make) const
{
    if (std::optional<TBytes> Kept = ReadFile(Folder / Key))
        return std::move(*Kept);

    TBytes Made = Make();
    UpdateFile(Folder / Key, Made);
    return Made;
}

void UpdateFile(const TPath& File, const TBytes& Bytes)
{
    if (ReadFile(File) == Bytes)
        return;

    EnsureFolder(File.parent_path());
    if (const std::error_code Error = TryWriteFile(File, Bytes))
        throw TSourceError(File, Error.message());
}

} // namespace Packer
