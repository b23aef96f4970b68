#include "Game/Core/Rules/QuickPlay.h"

#include "Game/Core/Rules/Board/GemPlacing.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellRules.h"

namespace Game {
namespace {

constexpr int LowestOpponentLevel = 3;
constexpr float FreeRefillChance = 0.2f;

/// A random one of the offered wizards, which leaves the pool; the first wizard when none is offered.
int TakeWizard(TRandom& Random, std::vector<int>& Pool, const std::vector<int>& Offered)
{
    const int Wizard = Offered.empty() ? 0 : Random.Pick(Offered);
    std::erase(Pool, Wizard);
    return Wizard;
}

TGamePlayer& Seat(TCombat& Combat, int Slot, int Wizard)
{
    SetupSlot(Combat, Slot, Wizard);
    GiveStartingMagic(Combat, Slot);
    Combat.Players[Slot].Origin = Combat.Origins.PickOrigin();
    return Combat.Players[Slot];
}

void SetupQuickPlayers(TCombat& Combat)
{
    TRandom& Random = Combat.Random;
    std::vector<int> Pool = ShuffledWizardPool(Combat.Book, Random);
    Combat.Origins.ShufflePools();
    Seat(Combat, 0, TakeWizard(Random, Pool, HumanPlayableWizards(Combat.Book, Pool)));

    for (int Slot = 1; Slot < Combat.Origins.Count(); ++Slot) {
        TGamePlayer& Opponent = Seat(Combat, Slot, TakeWizard(Random, Pool, Pool));
        Opponent.AILevel = LowestOpponentLevel + Random(HighestAILevel - LowestOpponentLevel + 1);
        Opponent.Flags.FreeRefill = Random.Chance(FreeRefillChance);
    }
}

} // namespace

void SetupQuickPlay(TCombat& Combat)
{
    Combat.Reset();
    Combat.Pawns.clear();
    Combat.Settings = {
        .QuickPlay = true, .MultiCore = Combat.Settings.MultiCore, .LowQuality = Combat.Settings.LowQuality};
    SetupQuickPlayers(Combat);
    PlaceGems(Combat, Combat.Map.RandomGems);
    Combat.Map.UpdatePlayerAreas();
}

} // namespace Game
