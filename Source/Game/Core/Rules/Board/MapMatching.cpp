#include "Game/Core/Rules/Board/MapMatching.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/CounterSpell.h"
#include "Game/Core/Rules/Magic/SpellGiving.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

/// A whole number drawn from `Choices` values, counting up from `Least`.
struct TDrawnLevel {
    int Least;
    int Choices;

    int Draw(TRandom& Random) const { return Least + Random(Choices); }
};

constexpr TDrawnLevel LevelPerTick{8, 8};
constexpr TDrawnLevel WaveSpreadsAbove{24, 16};
constexpr TDrawnLevel FlashSpreadsAbove{48, 32};

bool IsAnimated(const TCellMatch& Match)
{
    return Match.State != TMatchState::Idle && Match.State != TMatchState::Settled;
}

bool IsReadyToSpread(const TCellMatch& Match)
{
    return !Match.SpreadDone && Match.Level > Match.SpreadThreshold;
}

/// Moves the level on; true when the cell now has to spread or to change its state.
bool Advance(TCellMatch& Match)
{
    if (Match.State == TMatchState::Fading) {
        Match.Level = std::max(Match.Level - Match.Rate, 0);
        return Match.Level == 0;
    }
    Match.Level = std::min(Match.Level + Match.Rate, FullMatchLevel);
    return Match.Level == FullMatchLevel || IsReadyToSpread(Match);
}

/// Certain for two thirds of the blast's reach, then falling to nothing.
float BlastChance(int Distance, int Strength)
{
    const float Nearness = 1 - Ratio(Distance, Strength);
    return Nearness < 0.333f ? 3 * Nearness : 1;
}

} // namespace

void TMapMatching::Reset()
{
    HasKey = false;
    Animated.clear();
    for (TBoardCell& Cell : Combat.Map.Cells)
        Cell.Match = {};
}

void TMapMatching::Start(TPoint Pos, TCellColor Color, TMatchEffect Effect)
{
    const TBoardCell* Cell = Combat.Map.GetPresentCell(Pos);
    if (Cell && Cell->Match.State == TMatchState::Idle)
        StartWaveCell(Pos, Color, Combat.Settings.LowQuality ? TMatchEffect::None : Effect, 0);
}

void TMapMatching::Confine(TPoint Pos)
{
    if (TBoardCell* Cell = Combat.Map.GetPresentCell(Pos))
        Cell->Match.SpreadDone = true;
}

void TMapMatching::Cancel(TPoint Pos)
{
    Combat.Map.Cells[Pos].Match.State = TMatchState::Idle;
}

// The cells take their turns in a fresh random order, which makes a flood ragged instead of round.
// Only spreading and finishing depend on that order, so only cells about to do either are given a
// moment in it, and a tick costs as much as the flood is large, not the board.
int TMapMatching::Tick()
{
    std::erase_if(Animated, [&](TPoint Pos) {
        TCellMatch& Match = Combat.Map.Cells[Pos].Match;
        Match.Listed = IsAnimated(Match);
        return !Match.Listed;
    });
    const int Count = CountOf(Animated);

    DueCells.clear();
    for (const TPoint Pos : Animated)
        if (Advance(Combat.Map.Cells[Pos].Match))
            DueCells.push_back({Combat.Random(), Pos});

    std::ranges::sort(DueCells, {}, [](const TDueCell& Due) { return std::tuple(Due.Moment, Due.Pos.Y, Due.Pos.X); });
    for (const TDueCell& Due : DueCells)
        Resolve(Due);
    return Count;
}

void TMapMatching::Resolve(const TDueCell& Due)
{
    TBoardCell& Cell = Combat.Map.Cells[Due.Pos];
    TCellMatch& Match = Cell.Match;
    switch (Match.State) {
    case TMatchState::Recoloring:
        if (IsReadyToSpread(Match))
            Spread(Due);
        if (Match.Level == FullMatchLevel) {
            Cell.Color = Match.TargetColor;
            Match.State = TMatchState::Settled;
            if (Cell.Kind == TCellKind::SlotCentre)
                Combat.Map.RemoveLargeSlot(Due.Pos);
        }
        break;
    case TMatchState::Flashing:
        if (IsReadyToSpread(Match)) {
            Spread(Due);
            Combat.Listener().FlashSpread(Due.Pos);
        }
        if (Match.Level == FullMatchLevel)
            Match.State = TMatchState::Fading;
        break;
    case TMatchState::Fading:
        Match.State = TMatchState::Settled;
        if (Cell.Kind == TCellKind::SlotCentre)
            Combat.Map.RemoveFlashedSlot(Due.Pos);
        break;
    case TMatchState::Idle:
    case TMatchState::Settled: break;
    }
}

void TMapMatching::Spread(const TDueCell& Due)
{
    TBoardCell& Cell = Combat.Map.Cells[Due.Pos];
    const bool Recoloring = Cell.Match.State == TMatchState::Recoloring;
    const TCellColor FlashColor = Recoloring ? Cell.Match.RequestedColor : Cell.Color;
    const int Distance = Cell.Match.WaveDistance + 1;

    Combat.Map.ForNeighbours(Due.Pos, [&](TPoint Pos, TBoardCell& Next) {
        if (Next.Match.State != TMatchState::Idle || (Next.IsArtifact(TArtifactKind::Lock) && !HasKey))
            return;
        if (Recoloring && Next.Color == Cell.Color)
            StartWaveCell(Pos, Cell.Match.RequestedColor, Cell.Match.Effect, Distance);
        else if (Next.Color == FlashColor)
            StartCaptureCell(Pos, Distance);
        else
            return;

        // Its own turn in this tick may be still to come. A first step never reaches a threshold.
        if (Combat.Random() > Due.Moment)
            Advance(Next.Match);
    });
    Cell.Match.SpreadDone = true;
}

void TMapMatching::StartWaveCell(TPoint Pos, TCellColor Requested, TMatchEffect Effect, int Distance)
{
    TBoardCell& Cell = Combat.Map.Cells[Pos];
    TCellMatch& Match = Cell.Match;
    Match.State = TMatchState::Recoloring;
    Match.Effect = Effect;
    Match.RequestedColor = Match.TargetColor = Requested;
    Match.SpreadThreshold = WaveSpreadsAbove.Draw(Combat.Random);
    Enlist(Pos, Distance);

    if (!IsCellColor(Requested))
        ChooseRandomTarget(Pos);
    if (Effect != TMatchEffect::None && Cell.Kind == TCellKind::Color)
        Combat.Listener().WaveReachedCell(Pos, Effect);
    PickUp(Pos);
    if (Cell.Kind == TCellKind::Artifact && !Cell.IsOwned() && !Cell.IsExplosive())
        Combat.Listener().ArtifactTouched(Pos, Cell.Artifact());
}

void TMapMatching::StartCaptureCell(TPoint Pos, int Distance)
{
    TBoardCell& Cell = Combat.Map.Cells[Pos];
    Cell.Match.State = TMatchState::Flashing;
    Cell.Match.TargetColor = Cell.Color;
    Cell.Match.SpreadThreshold = FlashSpreadsAbove.Draw(Combat.Random);
    Enlist(Pos, Distance);

    PickUp(Pos);
    if (Cell.Kind == TCellKind::Artifact && Cell.Artifact() != TArtifactKind::Bomb)
        Combat.Listener().ArtifactTouched(Pos, Cell.Artifact());
}

void TMapMatching::Enlist(TPoint Pos, int Distance)
{
    TCellMatch& Match = Combat.Map.Cells[Pos].Match;
    Match.Level = 0;
    Match.Rate = LevelPerTick.Draw(Combat.Random);
    Match.WaveDistance = Distance;
    if (!std::exchange(Match.Listed, true))
        Animated.push_back(Pos);
}

void TMapMatching::ChooseRandomTarget(TPoint Pos)
{
    TBoardCell& Cell = Combat.Map.Cells[Pos];
    TCellMatch& Match = Cell.Match;
    const bool Scrambled = Match.RequestedColor == WaveColor::Scramble;
    const bool Hit = Scrambled || Combat.Random.Chance(BlastChance(Match.WaveDistance, Combat.Map.GetBombStrength()));
    Match.TargetColor = Hit && !Combat.Players.IsOriginCell(Pos) ? RandomCellColor(Combat.Random) : Cell.Color;
    if (Scrambled || Match.TargetColor != Cell.Color)
        Cell.PreviousOwner = NoSlot;
    Combat.Listener().CellScrambled(Pos);
}

void TMapMatching::PickUp(TPoint Pos)
{
    const TBoardCell& Cell = Combat.Map.Cells[Pos];
    if (!Cell.HasGem)
        return;
    if (Cell.Kind == TCellKind::Color)
        PickUpGem(Pos);
    else
        PickUpSlotContent(Pos);
}

void TMapMatching::PickUpGem(TPoint Pos)
{
    TBoardCell& Cell = Combat.Map.Cells[Pos];
    Combat.Listener().GemPickedUp(Pos, Cell.Gem());
    if (TGamePlayer* Mover = Combat.Players.GetPlayer(Combat.Map.Mover))
        Mover->Magic.AddAmount(Cell.Gem(), 1);
    Cell.HasGem = false;
}

void TMapMatching::PickUpSlotContent(TPoint Pos)
{
    TBoardCell& Cell = Combat.Map.Cells[Pos];
    const int Mover = Combat.Map.Mover;
    Combat.Listener().SlotContentPickedUp(Pos, Cell.Content(), Mover != NoSlot);
    if (Mover != NoSlot)
        GrantSlotContent(Cell.Content(), Mover);
    Cell.HasGem = false;
    Combat.Map.RerollSlotVariants(Pos);
}

void TMapMatching::GrantSlotContent(TSlotContent Content, int Slot)
{
    TGamePlayer& Player = Combat.Players[Slot];
    switch (Content) {
    case TSlotContent::Spell: return TSpellGiving(Combat.Book, Combat.Random).GrantSpell(Player);
    case TSlotContent::Reward: return TCounterSpell(Combat).MagicGemReward(Slot);
    case TSlotContent::Capacity: return TCounterSpell(Combat).GrantCapacity(Slot);
    case TSlotContent::Refill: return TCounterSpell(Combat).RefillMagic(Slot);
    case TSlotContent::Enchantment: return TCounterSpell(Combat).GrantRandomEnchantment(Slot);
    default:
        Player.Magic.AddCapacity(static_cast<TMagicColor>(Content), 1);
        Player.Magic.AddAmount(static_cast<TMagicColor>(Content), 1);
    }
}

} // namespace Game
