#include "Game/Core/Rules/Board/GameMap.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Board/PlayerArea.h"
#include "Game/Core/Rules/Board/PlayerColors.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {
namespace {

/// A move by an area up to this size is too small to deserve an effect.
constexpr int LargestPlainMove = 80;

// Whole percents, so that a half is exactly a half when a strength is rounded.
constexpr int GunpowderPercent = 30;
constexpr int GunpowderPercentPerEntry = 10;

constexpr std::array MoveEffects{TMatchEffect::Shine, TMatchEffect::Explosion, TMatchEffect::Rail, TMatchEffect::Smoke};

} // namespace

void TGameMap::SetSize(TPoint Size)
{
    Cells = TGrid<TBoardCell>(Size);
    Reset();
}

void TGameMap::Load(const TCombatMap& Source)
{
    Name = Source.Name;
    Author = Source.Author;
    RandomGems = Source.RandomGems;
    BombStrength = Source.BombStrength;
    DynamiteStrength = Source.DynamiteStrength;

    SetSize(Source.Cells.Size());
    for (const TPoint Pos : Cells.Positions())
        static_cast<TMapCell&>(Cells[Pos]) = Source.Cells[Pos];
    FillFloors(Source.Floors);
    Combat.Listener().BoardReset();
}

void TGameMap::Reset()
{
    StopMove();
    const auto BridgeHeading = static_cast<std::int8_t>(Combat.Random(HexDirection::Count));
    for (TBoardCell& Cell : Cells) {
        Cell.Variant = Combat.Random(CellVariantCount);
        Cell.BridgeHeading = BridgeHeading;
        Cell.QuakeHeading = static_cast<std::int8_t>(Combat.Random(HexDirection::Count));
    }
}

void TGameMap::FillFloors(const TMapFloors& Floors)
{
    std::vector<TCellList> FloorCells(Floors.Count());
    for (const TPoint Pos : Select([](const TBoardCell& Cell) { return Cell.Floor != NoFloor; }))
        FloorCells[Cells[Pos].Floor].push_back(Pos);

    for (int Index = 0; Index < Floors.Count(); ++Index) {
        Combat.Filler.Method = Floors.GetItem(Index)->Method;
        Combat.Filler.Weights = Floors.GetItem(Index)->Weights;
        Combat.Filler.FillCandidates(Cells, std::move(FloorCells[Index]));
    }
}

void TGameMap::StopMove()
{
    Phase = TMovePhase::Idle;
    TurnEndPending = RoundEndPending = AreaCheckPending = false;
    Mover = NoSlot;
    Combat.Matching.Reset();
}

int TGameMap::CountPresentCells() const
{
    return CountWhere(Cells, [](const TBoardCell& Cell) { return Cell.Present; });
}

TCellList TGameMap::FindArtifacts(TArtifactKind Kind) const
{
    return Select([Kind](const TBoardCell& Cell) { return Cell.IsArtifact(Kind); });
}

TCellList TGameMap::FindOwnedBy(int Slot) const
{
    return Select([Slot](const TBoardCell& Cell) { return Cell.Owner == Slot; });
}

TCellList TGameMap::FindUnfrozen(TArtifactKind Kind) const
{
    return Select([&](const TBoardCell& Cell) {
        return Cell.IsArtifact(Kind) && !Combat.Enchantments.HasAlliedKind(TEnchantmentKind::Freeze, Cell.Owner);
    });
}

void TGameMap::ClearOwners()
{
    for (TBoardCell& Cell : Cells)
        Cell.Owner = NoSlot;
}

void TGameMap::ClearPreviousOwner(TPoint Pos)
{
    if (TBoardCell* Cell = GetPresentCell(Pos))
        Cell->PreviousOwner = NoSlot;
}

void TGameMap::SwapCells(TPoint A, TPoint B)
{
    std::swap(Cells[A], Cells[B]);
    Combat.Listener().CellsSwapped(A, B);
}

void TGameMap::Defuse(TPoint Pos)
{
    Cells[Pos].MakePlain(Combat.Random(CellVariantCount));
}

void TGameMap::UpdatePlayerAreas()
{
    TPlayerArea(Combat).ComputeAreas();
    TPlayerColors(Combat).ComputeMoveGains();
}

bool TGameMap::MakeMove(TPoint Anchor, TCellColor Color, int Slot)
{
    const TBoardCell* Cell = GetPresentCell(Anchor);
    const TGamePlayer* Player = Combat.Players.GetPlayer(Slot);
    if (!IsIdle() || !Cell || Cell->Color == Color || !Player || !Player->Active)
        return false;

    const TMatchEffect Effect = Player->Area <= LargestPlainMove ? TMatchEffect::None : Combat.Random.Pick(MoveEffects);
    Phase = TMovePhase::Flood;
    Mover = Slot;
    Combat.Matching.Reset();
    Combat.Matching.HasKey = Player->Flags.HoldsKey;
    Combat.Matching.Start(Anchor, Color, Effect);
    return true;
}

void TGameMap::ForceMove(TPoint Pos, TCellColor Color, TMatchEffect Effect)
{
    if (const TBoardCell* Cell = GetPresentCell(Pos); Cell && Cell->Color != Color)
        StartWave(Pos, Color, Effect);
}

void TGameMap::ForceCell(TPoint Pos, TCellColor Color, TMatchEffect Effect)
{
    ForceMove(Pos, Color, Effect);
    Combat.Matching.Confine(Pos);
}

void TGameMap::StartWave(TPoint Pos, TCellColor Color, TMatchEffect Effect)
{
    Combat.Matching.Start(Pos, Color, Effect);
    Phase = TMovePhase::Flood;
}

int TGameMap::GetBombStrength() const
{
    return BoostedByGunpowder(BombStrength);
}

int TGameMap::GetDynamiteStrength() const
{
    return BoostedByGunpowder(DynamiteStrength);
}

int TGameMap::BoostedByGunpowder(int Strength) const
{
    const int Entries = Combat.Enchantments.CountKind(TEnchantmentKind::Gunpowder);
    const int Bonus = Combat.Enchantments.HasKind(TEnchantmentKind::Gunpowder) ? GunpowderPercent : 0;
    const int Percent = 100 + Bonus + Entries * GunpowderPercentPerEntry;
    return std::max(Round(Strength * Percent / 100.0), 1);
}

void TGameMap::RemoveLargeSlot(TPoint Centre)
{
    if (Cells[Centre].Kind == TCellKind::SlotCentre)
        Dissolve(Centre);
    ForNeighbours(Centre, [&](TPoint Pos, const TBoardCell& Cell) {
        if (Cell.Kind == TCellKind::SlotRing)
            Dissolve(Pos);
    });
}

void TGameMap::RemoveFlashedSlot(TPoint Centre)
{
    Dissolve(Centre);

    // Only the ring: a bridge or a quake that has come to lie beside the slot stays what it is.
    ForNeighbours(Centre, [&](TPoint Pos, TBoardCell& Cell) {
        if (Cell.Kind != TCellKind::SlotRing)
            return;
        Dissolve(Pos);
        Cell.Match.State = TMatchState::Settled;
        Cell.Match.Level = 0;
    });
}

void TGameMap::Dissolve(TPoint Pos)
{
    // A centre that was never picked up still holds its content, which may be no picture of a cell.
    Cells[Pos].MakePlain(Cells[Pos].Variant % CellVariantCount);
    Combat.Listener().SlotCellDissolved(Pos);
}

void TGameMap::RerollSlotVariants(TPoint Centre)
{
    if (Cells[Centre].Variant < CellVariantCount)
        return;
    Cells[Centre].Variant = Combat.Random(CellVariantCount);

    // Only the ring: a gem or an artifact that has come to lie beside the slot stays what it is.
    ForNeighbours(Centre, [&](TPoint, TBoardCell& Cell) {
        if (Cell.Kind == TCellKind::SlotRing)
            Cell.Variant = Combat.Random(CellVariantCount);
    });
}

} // namespace Game
