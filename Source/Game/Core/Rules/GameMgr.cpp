#include "Game/Core/Rules/GameMgr.h"

#include "Game/Core/Rules/Board/PlayerColors.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/ColorshiftSpell.h"
#include "Game/Core/Rules/Magic/CounterSpell.h"
#include "Game/Core/Rules/Magic/GameSpells.h"
#include "Game/Core/Rules/Magic/SpawnbombSpell.h"
#include "Game/Core/Rules/Magic/SpellRules.h"

namespace Game {
namespace {

using enum TEnchantmentKind;

/// The combat ends after this many steps in a row in which nobody could move.
constexpr int NoProgressLimit = 4;

/// It also ends after more rounds than the way round the board has cells.
int LastRound(TPoint BoardSize)
{
    return 2 * (BoardSize.X + BoardSize.Y);
}

/// True the first time in a turn that an effect applies.
bool Once(bool& Done, bool Applies)
{
    return Applies && !std::exchange(Done, true);
}

} // namespace

void TGameManager::Reset()
{
    AwaitingHuman = CombatOver = SkipMode = Held = false;
    OfferedColor = NoColor;
    NoProgressCount = 0;
}

void TGameManager::TurnStep()
{
    CombatOver |= Combat.CombatRound > LastRound(Combat.Map.Cells.Size());
    if (!CombatOver && Combat.Map.IsIdle())
        AdvanceTurn();

    if (CombatOver || !Combat.Map.IsIdle()) {
        // Whatever a search might still find would be about a board that is gone.
        Combat.ExtremeAI.FreeThreads();
        AwaitingHuman = false;
    }
}

void TGameManager::AdvanceTurn()
{
    if (ApplyGrowthEffect() || ApplyFreeRefill())
        return;
    ApplyCurses();
    ResolveBombSpells();

    // The board would refuse a move while lured bombs go off, and the turn would be lost.
    if (!Combat.Map.IsIdle())
        return;

    const bool Human = Combat.Players.IsCurrentHuman();
    if (((!Human || IsMoveForced()) && RunAutomaticTurn()) || (Human && AwaitHuman()))
        NoProgressCount = 0;
    else if (++NoProgressCount >= NoProgressLimit)
        CombatOver = true;
}

/// At most one in a step, since each may start a flood that has to run out first.
bool TGameManager::ApplyGrowthEffect()
{
    const TEnchantments& Enchantments = Combat.Enchantments;
    TTurnFlags& Flags = Combat.Flags;
    const bool Quick = Enchantments.HasKindFromCurrent(Quickening)
                       || Combat.HasAbility(Combat.Players.Current, TWizardAbility::Quickening);

    if (Once(Flags.QuickeningDone, Quick))
        TSpawnbomb(Combat).ApplyQuickening();
    else if (Once(Flags.EquityGrowthDone, Enchantments.HasFriendlyKind(EquityGrowth)))
        TSpawnbomb(Combat).ApplyEquityGrowth();
    else if (Once(Flags.ColorLockDone, Enchantments.HasKindFromCurrent(ColorLock)))
        TSpawnbomb(Combat).ApplyColorLockGrowth();
    else if (Once(Flags.PestilenceDone, Enchantments.Afflicts(Pestilence)))
        TSpawnbomb(Combat).ApplyPestilence();
    else
        return false;
    return true;
}

bool TGameManager::ApplyFreeRefill()
{
    const TGamePlayer& Player = Combat.Players.GetCurrentPlayer();
    const bool Entitled = Player.Flags.FreeRefill || Player.IsVeluniaWizard(Combat.Book.Wizards)
                          || (Player.IsHuman() && Player.IsColoredGolem(Combat.Book.Wizards))
                          || Combat.Enchantments.HasFriendlyKind(Dominion);
    if (!Once(Combat.Flags.FreeRefillDone, Entitled))
        return false;
    TCounterSpell(Combat).RollFreeRefill();
    return true;
}

void TGameManager::ApplyCurses()
{
    TCounterSpell Curses(Combat);
    if (Once(Combat.Flags.StupefyChecked, Combat.Enchantments.Afflicts(Stupefy)))
        Combat.Flags.StupefiedTurn = Curses.IsStupefiedTurn();
    if (Once(Combat.Flags.ManaLeakDone, Combat.Enchantments.Afflicts(ManaLeak)) && Curses.RollManaLeak())
        Curses.DrainGems(Combat.Players.Current, 1);
}

void TGameManager::ResolveBombSpells()
{
    if (std::exchange(Combat.Flags.OwebombsPending, false))
        TColorshift(Combat).DefuseOwnBombs();
    if (Combat.Flags.LurebombsCaster != NoSlot) {
        Combat.Map.DetonateBombs();
        Combat.Flags.LurebombsCaster = NoSlot;
    }
}

bool TGameManager::IsMoveForced() const
{
    return SkipMode || Combat.Players.IsCurrentDazed() || Combat.Players.GetCurrentPlayer().HasSingleOption();
}

bool TGameManager::RunAutomaticTurn()
{
    if (!Combat.Players.RunAITurn())
        return false;
    AwaitingHuman = false;
    return true;
}

/// False when the human has no colour to choose and had to pass.
bool TGameManager::AwaitHuman()
{
    if (AwaitingHuman)
        return true;
    if (!Combat.Players.HasMoveOption()) {
        Combat.Players.EndTurn();
        return false;
    }
    AwaitingHuman = true;
    Combat.Listener().HumanAwaited(Combat.CombatRound <= 0);
    return true;
}

bool TGameManager::CommitColorChoice()
{
    if (!AwaitingHuman || !Combat.Map.IsIdle() || !Combat.Players.ChooseColor(OfferedColor))
        return false;
    AwaitingHuman = false;
    OfferedColor = NoColor;
    return true;
}

bool TGameManager::IsCastable(int Spell) const
{
    return !Combat.Flags.SpellCastThisTurn && CanCast(Combat, Spell);
}

bool TGameManager::CommitSpellChoice(int Spell)
{
    if (!AwaitingHuman || !Combat.Map.IsIdle() || !IsCastable(Spell))
        return false;
    const int Caster = Combat.Players.Current;
    PayAndCastSpell(Combat, Spell);

    // The wait goes on unless the spell started a flood or handed the turn on.
    AwaitingHuman = Combat.Map.IsIdle() && Combat.Players.Current == Caster;
    return true;
}

void TGameManager::UpdateHighlight()
{
    const bool Wanted = Combat.Map.IsIdle() && Combat.Players.IsCurrentHuman() && OfferedColor != NoColor;
    if (Wanted)
        TPlayerColors(Combat).HighlightFrontier(Combat.Players.Current, OfferedColor);
    else if (HighlightShown)
        TPlayerColors(Combat).ClearFrontierHighlight();
    HighlightShown = Wanted;
}

bool TGameManager::IsMouseInactive() const
{
    return Combat.Map.IsIdle() && Combat.Players.IsCurrentKeyboardHuman();
}

} // namespace Game
