// The container as it lies on the disk. What its digests guard is left to the targets of the records themselves.

#include "Base/Text.h"
#include "Fuzz/Targets/Target.h"
#include "Soak/Simulation/Autoplay.h"

#include <map>

namespace Fuzz {
namespace {

using Soak::Require;

/// Each read goes through the whole index again.
constexpr int MostRecordsRead = 8;

void ReadAndAmendArchive(TWorkbench& Bench, TByteView Input)
{
    TASDb Archive(Bench.Put("any.data", Input), TOpenMode::OpenOrCreate);
    if (!Archive.Update())
        return;

    std::map<std::string, TBytes> Readable;
    for (int Index = 0; Index < std::min(Archive.GetRecordCount(), MostRecordsRead); ++Index)
        if (std::optional<TBytes> Record = Bench.Content.Read(Archive, Archive.GetRecordKey(Index)))
            Readable[LowerCase(Archive.GetRecordKey(Index))] = std::move(*Record);

    const std::string NewKey = "added";
    if (Archive.WriteRecord(NewKey, AsBytes(NewKey), TRecordType::Data))
        Readable[NewKey] = CopyOf(AsBytes(NewKey));
    for (const auto& [Key, Record] : Readable)
        Require(Bench.Content.Read(Archive, Key) == Record, "adding a record to the archive lost one");
}

std::vector<TBytes> ArchiveSeeds(TWorkbench& Bench)
{
    const TNewRecord Records[] = {{"tide.txt", AsBytes("ebb and flow, ebb and flow, ebb and flow")},
                                  {"dot.image", AsBytes("."), TRecordType::Image}};
    const TPath Plain = Bench.Folder / "plain.data";
    const TPath Enciphered = Bench.Folder / "enciphered.data";
    TASDb(Plain, TOpenMode::CreateAnew).WriteArchive(Records);

    TASDb Archive(Enciphered, TOpenMode::CreateAnew);
    const TAuthorization Authorization(Bench.Content.Auth, Archive);
    Archive.WriteArchive(Records);
    return {ReadFile(Plain).value(), ReadFile(Enciphered).value(),
            ReadFile(Bench.Content.Folder / "wizards.data").value()};
}

} // namespace

const TTarget ArchiveTarget{"archive", ReadAndAmendArchive, ArchiveSeeds};

} // namespace Fuzz
