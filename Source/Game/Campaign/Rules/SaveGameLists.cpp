#include "Game/Campaign/Rules/SaveGameLists.h"

#include "Platform/LocalTime.h"

namespace Game {
namespace {

constexpr std::string_view ProgramFileName = "Miravel";

} // namespace

TPath TSaveGameFiles::SlotPath(int Index) const
{
    return ProgramFolder / "saved" / ("game" + std::to_string(Index + 1) + ".sav");
}

void TSaveGameFiles::Refresh()
{
    const TSaveHeader Blank{.DateTime = FileDateTime(ProgramFolder / ProgramFileName).value_or(LocalDateTime())};

    for (int Index = 0; Index < SaveSlotCount; ++Index) {
        const TPath Path = SlotPath(Index);
        Slots[Index] = {ReadSaveHeader(ReadFile(Path).value_or(TBytes())).value_or(Blank), Path, FileExists(Path)};
    }
}

} // namespace Game
