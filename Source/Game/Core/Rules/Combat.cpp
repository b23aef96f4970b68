#include "Game/Core/Rules/Combat.h"

#include "Shared/Maps/MapRepair.h"

namespace Game {

TCombat::TCombat(const TRuleBook& Rules, TRandom& Chance)
    : Book(Rules), Random(Chance), Map(*this), Matching(*this), Filler(Chance, GameBunching), Origins(Chance),
      Players(*this), Enchantments(Players, Chance), ExtremeAI(*this), Manager(*this)
{}

void TCombat::Reset()
{
    ExtremeAI.FreeThreads();
    CombatRound = 0;
    Flags.ResetTurnFlags();
    Map.StopMove();
    Players.Reset();
    Enchantments.Clear();
    Manager.Reset();
}

void TCombat::LoadMap(TCombatMap Source)
{
    MakePlayable(Source, Random);
    Reset();
    Filler.Method = TFillMethod::Regular;
    Filler.Weights = TIntProbList::Uniform(CellColorCount);
    Origins.Assign(Source.Origins);
    Map.Load(Source);
}

bool TCombat::LoadMap(TByteView Bytes)
{
    std::optional<TCombatMap> Source = ReadCombatMap(Bytes);
    if (Source)
        LoadMap(std::move(*Source));
    return Source.has_value();
}

void TCombat::Tick()
{
    Map.Update();
    if (!Manager.Held)
        Manager.TurnStep();
}

TPawnStanding* TCombat::PawnOf(const TGamePlayer& Player)
{
    return IsIndexOf(Player.MiniPlayerIndex, Pawns) ? &Pawns[Player.MiniPlayerIndex] : nullptr;
}

const TPawnStanding* TCombat::PawnOf(const TGamePlayer& Player) const
{
    return IsIndexOf(Player.MiniPlayerIndex, Pawns) ? &Pawns[Player.MiniPlayerIndex] : nullptr;
}

bool TCombat::HasAbility(int Slot, TWizardAbility Ability) const
{
    const TGamePlayer* Player = Players.GetPlayer(Slot);
    const TWizard* Wizard = Player ? WizardOf(*Player) : nullptr;
    return Wizard && Wizard->HasAbility(Ability);
}

bool TCombat::MastersDoom(int Slot) const
{
    return Slot != NoSlot
           && (Enchantments.HasKindFrom(TEnchantmentKind::DoomMastery, Slot)
               || HasAbility(Slot, TWizardAbility::DoomMastery));
}

} // namespace Game
