#include "Fieldwright/Model/MapDocument.h"

#include "Shared/Maps/MapRepair.h"

#include <cerrno>
#include <fmt/core.h>

namespace Fieldwright {

namespace {

constexpr TPoint StartUpSize{32, 32};

/// Tells a disk that gave out from a file that could not be created in the first place.
bool FailedWhileWriting(std::error_code Error)
{
    return Error == std::errc::no_space_on_device || Error == std::errc::file_too_large || Error == std::errc::io_error
           || Error.value() == EDQUOT;
}

} // namespace

TMapDocument::TMapDocument(TRandom& Chance, bool RepairCellsOnLoadAndSave)
    : Map(Chance), Random(Chance), FixEnabled(RepairCellsOnLoadAndSave)
{
    New(Map.Name, Map.Author, StartUpSize);
}

void TMapDocument::New(std::string Name, std::string Author, TPoint Size)
{
    FileName.clear();
    Map.Assign({.Name = std::move(Name), .Author = std::move(Author)});
    Map.SetSize(Size);
    Map.Filler.Method = TFillMethod::Spread;
    Map.Filler.FillMap(Map.Cells);
    Unmodified = SavedForm();
}

TFileOutcome TMapDocument::Open(const TPath& File)
{
    const std::optional<TBytes> Bytes = ReadFile(File);
    if (!Bytes)
        return {false, "Cannot open file for reading."};
    std::optional<TCombatMap> Loaded = ReadCombatMap(*Bytes);
    if (!Loaded)
        return {false, "Error reading from file."};

    Map.Assign(std::move(*Loaded));
    FileName = File;
    std::string Report = Repair("Map loaded successfully.");
    Unmodified = SavedForm();
    return {true, std::move(Report)};
}

TFileOutcome TMapDocument::SaveMap(const TPath& File)
{
    std::string Report = Repair("Map saved successfully.");
    if (const std::error_code Error = TryWriteFile(File, WriteCombatMap(Map)))
        return {false, FailedWhileWriting(Error) ? "Error writing to file." : "Cannot open file for writing."};

    FileName = File;
    Unmodified = SavedForm();
    return {true, std::move(Report)};
}

bool TMapDocument::Modified() const
{
    return SavedForm() != Unmodified;
}

TBytes TMapDocument::SavedForm() const
{
    // The repair draws the variants of holes and floor cells anew on every save. With a generator of its own
    // it draws the same ones each time, so that only the author's changes tell two maps apart.
    TCombatMap Saved = Map;
    if (FixEnabled) {
        TRandom SameEachTime(0);
        RepairCells(Saved, SameEachTime);
    }
    TMapOrigins(Saved).RemoveInvalid();
    return WriteCombatMap(Saved);
}

std::string TMapDocument::Repair(std::string_view Success)
{
    const int Cells = FixEnabled ? RepairCells(Map, Random) : 0;
    const int Origins = Map.OriginList.RemoveInvalid();
    if (Cells == 0 && Origins == 0)
        return std::string(Success);
    return fmt::format("Map had {} corrupted cells and {} invalid origins.", Cells, Origins);
}

} // namespace Fieldwright
