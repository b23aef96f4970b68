#include "Game/Core/Rules/Magic/AbundanceSpell.h"

#include "Base/GameMath.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellCascades.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

constexpr int BoardLengthPerAbundanceRing = 3;

namespace Monopoly {
constexpr int Cells = 10;
constexpr int AreaPerBonusCell = 20;
constexpr int MostBonusCells = 20;
} // namespace Monopoly

namespace HeadStart {
constexpr int Cells = 16;
constexpr double BoardCellsPerBonusCell = 40;
} // namespace HeadStart

/// Certain for the first half of the rings, then fading out.
float AbundanceChance(int RingsLeft, int Rings)
{
    return Rings > 0 && 2 * RingsLeft <= Rings ? EaseIn(Ratio(2 * RingsLeft, Rings)) : 1;
}

} // namespace

void TAbundance::CastAbundance()
{
    Combat.Matching.Reset();
    Map.ClearVisited();
    TCellList Ring = Self.Border;
    for (const TPoint Pos : Ring)
        Map.Visit(Map.Cells[Pos]);

    const int Rings = std::max(Map.Cells.Width(), Map.Cells.Height()) / BoardLengthPerAbundanceRing;
    int RingsLeft = Rings;
    while (!Ring.empty()) {
        const bool HeldFreeCells = EnrichRing(Ring, AbundanceChance(RingsLeft, Rings));
        if (HeldFreeCells && --RingsLeft < 1)
            break;
    }
}

/// Replaces the ring by the next one; returns whether it had any free cell.
bool TAbundance::EnrichRing(TCellList& Ring, float Chance)
{
    bool HeldFreeCells = false;
    for (const TPoint Pos : std::exchange(Ring, {})) {
        const TBoardCell& Cell = Map.Cells[Pos];
        if (!Cell.IsBare())
            continue;
        HeldFreeCells |= !Cell.IsOwned();
        if (!Cell.IsOwned() && Random.Chance(Chance)) {
            Map.ForceCell(Pos, Combat.Filler.PickBunched(Map.Cells, Pos), TMatchEffect::Rail);
            Combat.Listener().SpellTouchedCell(Pos, Cascade::Abundance);
        }
        Map.ForNeighbours(Pos, [&](TPoint NextPos, TBoardCell& Next) {
            if (Next.IsBare() && (!Next.IsOwned() || Next.Owner == Self.Slot) && Map.Visit(Next))
                Ring.push_back(NextPos);
        });
    }
    return HeldFreeCells;
}

void TAbundance::CastWhirlwind()
{
    int TotalArea = 0;
    for (const TGamePlayer& Player : Players.Active())
        TotalArea += Player.Area;
    const int MeanArea = TotalArea / std::max(Players.CountActive(), 1);
    if (MeanArea == 0)
        return;

    Combat.Matching.Reset();
    for (const TPoint Pos : Map.Select([](const TBoardCell& Cell) { return Cell.IsOwned(); }))
        Scatter(Pos, Combat.Filler.PickSparse(Map.Cells, Pos));

    TCellList Origins;
    for (TGamePlayer& Player : Players.Active())
        if (ClaimOrigin(Player))
            Origins.push_back(Player.Origin);
    Regrow(Origins, MeanArea, MeanArea);
    Players.EndTurn();
}

void TAbundance::CastMonopoly(int Slot)
{
    const int Area = Players[Slot].Area;
    GrowArea(Slot, Area + Monopoly::Cells + std::min(Area / Monopoly::AreaPerBonusCell, Monopoly::MostBonusCells));
}

void TAbundance::GrowByMapSize(int Slot)
{
    GrowArea(Slot, HeadStart::Cells + Round(Map.CountPresentCells() / HeadStart::BoardCellsPerBonusCell));
}

void TAbundance::GrowArea(int Slot, int Size)
{
    TGamePlayer* Player = Players.GetPlayer(Slot);
    if (!Player)
        return;

    // Before a combat several players may grow at once, and none is to undo the waves of another.
    if (Map.IsIdle())
        Combat.Matching.Reset();

    Combat.Matching.Muted = true;
    for (const TPoint Pos : Map.FindOwnedBy(Slot))
        Scatter(Pos, RandomCellColor(Random));
    if (ClaimOrigin(*Player))
        Regrow({Player->Origin}, Size - 1, Size);
    Combat.Matching.Muted = false;
}

void TAbundance::Scatter(TPoint Pos, TCellColor Color)
{
    Map.ForceCell(Pos, Color, TMatchEffect::Explosion);
    Map.Cells[Pos].Owner = NoSlot;
    Map.ClearPreviousOwner(Pos);
}

bool TAbundance::ClaimOrigin(TGamePlayer& Player)
{
    Player.Flags.HoldsKey = false;
    if (!Map.IsPresent(Player.Origin))
        return false;
    Map.Cells[Player.Origin].Owner = Player.Slot;
    Combat.Matching.Cancel(Player.Origin);
    return true;
}

bool TAbundance::Claim(TGamePlayer& Player, TPoint Pos)
{
    TBoardCell& Cell = Map.Cells[Pos];
    if (Cell.IsOwned() || Cell.IsPartOfSlot() || (Cell.IsArtifact(TArtifactKind::Lock) && !Player.Flags.HoldsKey))
        return false;
    Player.Flags.HoldsKey |= Cell.IsArtifact(TArtifactKind::Key);
    Cell.Owner = Player.Slot;
    Combat.Matching.Cancel(Pos);
    Map.ForceCell(Pos, Players.GetOriginColor(Player.Slot), TMatchEffect::Explosion);
    return true;
}

void TAbundance::Regrow(TCellList Front, int LargestToGoOn, int LargestToClaim)
{
    std::array<int, SlotCount> Sizes;
    Sizes.fill(1);
    while (!Front.empty()) {
        Random.Shuffle(Front);
        for (const TPoint From : std::exchange(Front, {})) {
            TGamePlayer& Owner = Players[Map.Cells[From].Owner];
            int& Size = Sizes[Owner.Slot];
            if (Size > LargestToGoOn)
                continue;
            Map.ForNeighbours(From, [&](TPoint Pos, const TBoardCell&) {
                if (Size <= LargestToClaim && Claim(Owner, Pos)) {
                    Front.push_back(Pos);
                    ++Size;
                }
            });
        }
    }
}

} // namespace Game
