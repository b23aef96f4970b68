#include "Soak/Simulation/Autoplay.h"

#include <fmt/core.h>

namespace Soak {
namespace {

using namespace Game;

/// Far more than twelve turns of the longest floods on the largest board take.
constexpr int MostTicksInARound = 500'000;

constexpr float HumanCastChance = 0.3f;

void Require(bool Holds, const TGamePlayer& Player, std::string_view Complaint)
{
    if (!Holds)
        throw TBrokenRule(fmt::format("player {} {}", Player.Slot, Complaint));
}

void CheckMagic(const TGamePlayer& Player)
{
    for (const TMagicColor Color : MagicColors) {
        const int Gems = Player.Magic.GetAmount(Color);
        Require(Gems >= 0, Player, "owes gems");
        Require(Gems <= std::max(Player.Magic.GetCapacity(Color), 0), Player, "holds more gems than fit");
    }
}

void ActForHuman(TCombat& Combat)
{
    const TGamePlayer& Human = Combat.Players.GetCurrentPlayer();
    if (!Human.Magic.KnownSpells.empty() && Combat.Random.Chance(HumanCastChance)) {
        Combat.Manager.CommitSpellChoice(Combat.Random.Pick(Human.Magic.KnownSpells));
        return;
    }

    // Like the pickers, it offers only the colours that gain cells.
    const std::vector<TCellColor> Offered = Human.ColorsWithGain([](int Gain) { return Gain > 0; });
    if (!Offered.empty()) {
        Combat.Manager.OfferedColor = Combat.Random.Pick(Offered);
        Require(Combat.Manager.CommitColorChoice(), Human, "was refused a colour on offer");
    }
}

} // namespace

void CheckIdleCombat(const TCombat& Combat)
{
    std::array<int, SlotCount> Owned{};
    for (const TBoardCell& Cell : Combat.Map.Cells) {
        if (Cell.Present && !IsCellColor(Cell.Color))
            throw TBrokenRule("a cell has no colour");
        if (!Cell.IsOwned())
            continue;
        ++Owned[Cell.Owner];
        Require(Cell.Present && Cell.Color == Combat.Players.GetOriginColor(Cell.Owner), Combat.Players[Cell.Owner],
                "owns a cell that is not of its colour");
    }
    for (const TGamePlayer& Player : Combat.Players.Active()) {
        Require(Player.Area == (Player.Merged ? 0 : Owned[Player.Slot]), Player, "has an area that is not its cells");
        CheckMagic(Player);
    }
}

void AutoTick(TCombat& Combat)
{
    Combat.ExtremeAI.AwaitThreads();
    Combat.Tick();
    if (Combat.Manager.AwaitingHuman)
        ActForHuman(Combat);
}

int PlayToEnd(TCombat& Combat)
{
    int Round = Combat.CombatRound;
    int TicksInRound = 0;
    int Ticks = 0;
    for (; !Combat.Manager.CombatOver; ++Ticks) {
        AutoTick(Combat);
        if (Combat.Map.IsIdle())
            CheckIdleCombat(Combat);
        if (std::exchange(Round, Combat.CombatRound) != Combat.CombatRound)
            TicksInRound = 0;
        Require(++TicksInRound < MostTicksInARound, Combat.Players.GetCurrentPlayer(), "never ends its turn");
    }
    Combat.Players.RecordCombatResult();
    return Ticks;
}

} // namespace Soak
