#include "Game/Core/Rules/Computer/MapOptState.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {
namespace {

namespace Value {
constexpr int Plain = 1;
constexpr int Gem = 7;
constexpr int Key = 5;
constexpr int Lock = 10;
constexpr int Quake = -1;
constexpr int Bomb = -64;
constexpr int Dynamite = -32;
constexpr std::array All{Plain, Gem, Key, Lock, Quake, Bomb, Dynamite};
} // namespace Value

constexpr int FarthestDistance = 254;

int ValueOf(const TBoardCell& Cell, bool FearsExplosives)
{
    if (Cell.IsArtifact(TArtifactKind::Key))
        return Value::Key;
    if (Cell.IsArtifact(TArtifactKind::Lock))
        return Value::Lock;
    if (Cell.IsArtifact(TArtifactKind::Quake))
        return Value::Quake;
    if (Cell.IsExplosive() && FearsExplosives)
        return Cell.Artifact() == TArtifactKind::Bomb ? Value::Bomb : Value::Dynamite;
    // What a large slot holds is worth no more than a plain cell here; only a gem of its own is.
    return Cell.HasGem && Cell.Kind == TCellKind::Color ? Value::Gem : Value::Plain;
}

} // namespace

struct TMapOptState::TFixedFacts {
    struct TRival {
        TPoint Origin;
        bool IsEnemy;
    };

    explicit TFixedFacts(const TCombat& Combat)
        : Origin(Combat.Players.GetCurrentPlayer().Origin),
          LockedColors(Combat.Enchantments.LockedColors(Combat.Players.Current)), WholeGrid(Combat.Map.Cells.Size())
    {
        const TGrid<TBoardCell>& Cells = Combat.Map.Cells;
        const bool FearsExplosives = !Combat.Enchantments.HasKindFromCurrent(TEnchantmentKind::DoomMastery);
        CellsByValue.fill(WholeGrid);
        for (const TPoint Pos : Cells.Positions()) {
            WholeGrid.Add(Pos);
            if (Cells[Pos].Present)
                CellsByValue[IndexOf(Value::All, ValueOf(Cells[Pos], FearsExplosives))].Add(Pos);
        }

        const TGamePlayers& Players = Combat.Players;
        for (const TGamePlayer& Player : Players.Active())
            if (Player.Slot != Players.Current && Cells.Contains(Player.Origin))
                Rivals.push_back({Player.Origin, !Players.IsSameSide(Player.Slot, Players.Current)});
    }

    const TCellSet& Keys() const { return CellsByValue[IndexOf(Value::All, Value::Key)]; }
    const TCellSet& Locks() const { return CellsByValue[IndexOf(Value::All, Value::Lock)]; }

    TPoint Origin;
    std::vector<TCellColor> LockedColors;
    TCellSet WholeGrid;
    std::array<TCellSet, Value::All.size()> CellsByValue;
    std::vector<TRival> Rivals;
};

TMapOptState::TMapOptState(const TCombat& Combat) : Facts(std::make_shared<TFixedFacts>(Combat))
{
    const TGrid<TBoardCell>& Cells = Combat.Map.Cells;
    const TCellSet Nothing(Cells.Size());
    OwnArea = AllRivals = Passable = Reached = Changed = Nothing;
    RivalAreas.assign(Facts->Rivals.size(), Nothing);
    Colors.fill(Nothing);
    for (const TPoint Pos : Cells.Positions())
        if (Cells[Pos].Present)
            Colors[Cells[Pos].Color].Add(Pos);
    Evaluate();
}

void TMapOptState::ApplyMove(TCellColor Color)
{
    FloodOwnColor(Changed, nullptr);
    Paint(Changed, Color);
    Evaluate();
    if (Capture(Color))
        Evaluate();
    ++MoveCount;
}

void TMapOptState::ClearOtherSlots()
{
    Paint(AllRivals, NoColor);
    AllRivals.Clear();
    for (TCellSet& Area : RivalAreas)
        Area.Clear();
}

int TMapOptState::GetAreaValue() const
{
    int Sum = 0;
    for (std::size_t Index = 0; Index < Value::All.size(); ++Index)
        Sum += Value::All[Index] * OwnArea.CountShared(Facts->CellsByValue[Index]);
    return Sum;
}

TAreaDistances TMapOptState::ComputeDistances() const
{
    TAreaDistances Distances;
    OwnArea.ForEach([&](TPoint Pos) {
        const int Steps = std::min(HexDistance(Facts->Origin, Pos), FarthestDistance);
        Distances.Largest = std::max(Distances.Largest, Steps);
        Distances.Sum += Steps;
    });
    return Distances;
}

int TMapOptState::CountEnemyBorder()
{
    TCellSet& Enemies = Changed;
    Enemies.Clear();
    for (std::size_t Index = 0; Index < RivalAreas.size(); ++Index)
        if (Facts->Rivals[Index].IsEnemy)
            Enemies |= RivalAreas[Index];
    Reached.Surround(Enemies);
    return OwnArea.CountShared(Reached);
}

int TMapOptState::CountExposedCells()
{
    Reached.Surround(AllRivals);
    Changed.SurroundOnce(OwnArea);
    Reached |= Changed;
    Reached -= AllRivals;
    Reached -= OwnArea;
    return Reached.CountShared(Facts->WholeGrid);
}

TCellColor TMapOptState::ColorAt(TPoint Pos) const
{
    return IndexWhere(Colors, [&](const TCellSet& Cells) { return Cells.Has(Pos); });
}

/// The region of the origin's colour, short of any taken cells and, without the key, of locks.
void TMapOptState::FloodOwnColor(TCellSet& Region, const TCellSet* Taken)
{
    if (const TCellColor Color = ColorAt(Facts->Origin); Color != NoColor)
        Passable = Colors[Color];
    else
        Passable.Clear();
    if (Taken)
        Passable -= *Taken;
    if (!HasKey)
        Passable -= Facts->Locks();
    Region.Flood(Facts->Origin, Passable);
}

void TMapOptState::Paint(const TCellSet& Cells, TCellColor Color)
{
    for (TCellSet& Each : Colors)
        Each -= Cells;
    if (Color != NoColor)
        Colors[Color] |= Cells;
}

void TMapOptState::Evaluate()
{
    FindRivalAreas();
    FindOwnArea();
    FindLegalColors();
}

void TMapOptState::FindRivalAreas()
{
    AllRivals.Clear();
    for (std::size_t Index = 0; Index < RivalAreas.size(); ++Index) {
        const TPoint Origin = Facts->Rivals[Index].Origin;
        const TCellColor Color = ColorAt(Origin);
        if (Color == NoColor) {
            RivalAreas[Index].Clear();
            continue;
        }
        Dispossess(Origin);
        Passable = Colors[Color];
        Passable -= AllRivals;
        RivalAreas[Index].Flood(Origin, Passable);
        AllRivals |= RivalAreas[Index];
    }
}

void TMapOptState::FindOwnArea()
{
    Dispossess(Facts->Origin);
    HasKey = false;
    FloodOwnColor(OwnArea, &AllRivals);
    if (OwnArea.Overlaps(Facts->Keys())) {
        HasKey = true;
        FloodOwnColor(OwnArea, &AllRivals);
    }
}

/// An origin belongs to its player even when another's area has run over it.
void TMapOptState::Dispossess(TPoint Pos)
{
    AllRivals.Remove(Pos);
    for (TCellSet& Area : RivalAreas)
        Area.Remove(Pos);
}

void TMapOptState::FindLegalColors()
{
    TCellSet& Rim = Reached;
    TCellSet& RivalRim = Changed;
    Rim.Surround(OwnArea);
    RivalRim = Rim;
    RivalRim &= AllRivals;
    if (!HasKey)
        Rim -= Facts->Locks();

    const TCellColor OwnColor = ColorAt(Facts->Origin);
    for (TCellColor Color = 0; Color < CellColorCount; ++Color)
        LegalColors[Color] = Color != OwnColor && Rim.Overlaps(Colors[Color]) && !RivalRim.Overlaps(Colors[Color]);
    for (const TCellColor Color : Facts->LockedColors)
        LegalColors[Color] = false;
}

/// Paints what only the player can still reach; false when that changes nothing. Unlike on the real
/// board, holes neither stop anyone nor escape being captured.
bool TMapOptState::Capture(TCellColor Color)
{
    TCellSet& Captured = Changed;
    Passable = Facts->WholeGrid;
    Passable -= AllRivals;
    Captured.Flood(Facts->Origin, Passable);
    Captured -= Colors[Color];

    for (std::size_t Index = 0; Index < RivalAreas.size() && !Captured.IsEmpty(); ++Index) {
        Passable = Facts->WholeGrid;
        Passable -= AllRivals;
        Passable -= OwnArea;
        Passable |= RivalAreas[Index];
        Reached.Flood(Facts->Rivals[Index].Origin, Passable);
        Captured -= Reached;
    }
    if (Captured.IsEmpty())
        return false;
    Paint(Captured, Color);
    return true;
}

} // namespace Game
