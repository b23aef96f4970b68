#include "Soak/Simulation/Autoplay.h"

#include <fmt/core.h>
#include <limits>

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

int GemsOverCapacity(const TGamePlayer& Player, TMagicColor Color)
{
    return Player.Magic.GetAmount(Color) - std::max(Player.Magic.GetCapacity(Color), 0);
}

int MostGemsOverCapacity(const TCombat& Combat)
{
    int Most = 0;
    for (const TGamePlayer& Player : Combat.Players.Active())
        for (const TMagicColor Color : MagicColors)
            Most = std::max(Most, GemsOverCapacity(Player, Color));
    return Most;
}

void CheckMagic(const TGamePlayer& Player, int SpareGems)
{
    for (const TMagicColor Color : MagicColors) {
        Require(Player.Magic.GetAmount(Color) >= 0, Player, "owes gems");
        Require(GemsOverCapacity(Player, Color) <= SpareGems, Player, "holds more gems than fit");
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

void CheckIdleCombat(const TCombat& Combat, int SpareGems)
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
        CheckMagic(Player, SpareGems);
    }
}

void AutoTick(TCombat& Combat)
{
    Combat.ExtremeAI.AwaitThreads();
    Combat.Tick();
    if (Combat.Manager.AwaitingHuman)
        ActForHuman(Combat);
}

int PlayUntilRound(TCombat& Combat, int LastRound)
{
    // A wizard's definition may start it with more gems than fit; only the rules must never add to those.
    const int SpareGems = MostGemsOverCapacity(Combat);

    int Round = Combat.CombatRound;
    int TicksInRound = 0;
    int Ticks = 0;
    for (; !Combat.Manager.CombatOver && Combat.CombatRound < LastRound; ++Ticks) {
        AutoTick(Combat);
        if (Combat.Map.IsIdle())
            CheckIdleCombat(Combat, SpareGems);
        if (std::exchange(Round, Combat.CombatRound) != Combat.CombatRound)
            TicksInRound = 0;
        Require(++TicksInRound < MostTicksInARound, Combat.Players.GetCurrentPlayer(), "never ends its turn");
    }
    return Ticks;
}

int PlayToEnd(TCombat& Combat)
{
    const int Ticks = PlayUntilRound(Combat, std::numeric_limits<int>::max());
    Combat.Players.RecordCombatResult();
    return Ticks;
}

} // namespace Soak
