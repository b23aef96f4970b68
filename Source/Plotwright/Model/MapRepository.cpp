#include "Plotwright/Model/MapRepository.h"

#include "Platform/TempFiles.h"
#include "Plotwright/Model/ArchiveUtils.h"
#include "Shared/Archive/ArchiveDb.h"

#include <fmt/core.h>

namespace Plotwright {

namespace {

TOutcome GiveUpEditing(const TPath& Copy, const std::string& Error)
{
    RemoveFile(Copy);
    return {.Errors = {Error}};
}

TOutcome NotStoredBack(const TPath& Copy)
{
    return {"The map has not been updated.",
            {fmt::format("Sorry, I couldn't add the modified file back to archive.\n\r"
                         "The changes you made might be lost.\n\nThe edited file is kept as \"{}\".",
                         Copy.string())}};
}

} // namespace

TMapRepository::TMapRepository(TPath ScenarioArchive, TMapList& ListOfMaps)
    : Archive(std::move(ScenarioArchive)), MapList(ListOfMaps)
{}

TOutcome TMapRepository::Add(const std::vector<TPath>& Files)
{
    TOutcome Outcome;
    for (const TPath& File : Files)
        if (!AddFileToArchive(Archive, File))
            Outcome.Errors.push_back(fmt::format("Cannot add \"{}\".", File.filename().string()));

    Outcome.Status = ReloadMaps() ? fmt::format("Added {} file(s).", Files.size() - Outcome.Errors.size())
                                  : "Archive contains one or more invalid maps.";
    return Outcome;
}

TOutcome TMapRepository::Remove(const TMapKeys& Keys)
{
    TASDb Db(Archive, TOpenMode::OpenOrCreate);
    if (!Db.Update())
        return {.Errors = {"Cannot open archive for writing."}};

    int Removed = 0;
    for (const std::string& Key : Keys)
        Removed += Db.RemoveRecord(Key);
    ReloadMaps();
    return {fmt::format("Removed {} file(s).", Removed)};
}

TOutcome TMapRepository::Edit(const std::string& Key, const TMapEditor& RunEditor)
{
    const TPath Copy = MakeTempFileName("~");
    if (Copy.empty() || !ExtractRecordToFile(Archive, Key, Copy))
        return GiveUpEditing(Copy, "Cannot extract map file for editing.");
    if (!RunEditor(Copy))
        return GiveUpEditing(Copy, "Sorry, for some reason I can't run the map editor.");
    if (!AddFileToArchive(Archive, Copy, Key))
        return NotStoredBack(Copy);

    RemoveFile(Copy);
    ReloadMaps();
    return {"The map has been updated."};
}

TOutcome TMapRepository::Extract(const TMapKeys& Keys, const TPath& Folder) const
{
    int Extracted = 0;
    for (const std::string& Key : Keys) {
        // The archive may come from anyone, and a key may spell a way out of the folder.
        const TPath Name = HostPath(Key).filename();
        Extracted += IsBareFileName(Name.string()) && ExtractRecordToFile(Archive, Key, Folder / Name);
    }
    return {fmt::format("Extracted {} file(s).", Extracted)};
}

} // namespace Plotwright
