#include "Game/Core/Rules/Magic/SpawnbombSpell.h"

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellCascades.h"
#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

/// How many cells a spell looks at before it chooses one.
namespace Sample {
constexpr int Bomb = 3;
constexpr int Dynamite = 4;
constexpr int EasyArtifact = 2;
constexpr int Triple = 7;
constexpr int Gem = 10;
constexpr int Blind = 1;
} // namespace Sample

constexpr int CellsPerArmageddonBomb = 20;
constexpr int GemsPerSpell = 8;
constexpr double FertilityShareNearCaster = 5 / 8.0;
constexpr double FertilityGreenShare = 3 / 8.0;
constexpr float TransmuteSlotChance = 0.25f;

} // namespace

void TSpawnbomb::CastSpawnBomb()
{
    PlaceSampled(FreeCellsOrEnemyBorder(), TArtifactKind::Bomb, TAim::Farthest);
}

void TSpawnbomb::CastDynamite()
{
    // A triple is a cell with its neighbours in one of these directions and in the next.
    std::array Shapes{HexDirection::DownRight, HexDirection::Right};
    Random.Shuffle(Shapes);
    for (const int Direction : Shapes) {
        TCellList Starts = TripleStarts(Direction);
        if (Starts.empty())
            continue;
        const int SampleSize = Combat.Flags.EasyAICast ? Sample::Blind : Sample::Triple;
        const TPoint Start = TSpellAim(Combat).Take(Starts, SampleSize, TAim::Farthest);
        for (const TPoint Pos : {Start, GetNeighbour(Start, Direction), GetNeighbour(Start, Direction + 1)})
            PlaceArtifact(Pos, TArtifactKind::Dynamite);
        return;
    }
    PlaceSampled(FreeCellsOrEnemyBorder(), TArtifactKind::Dynamite, TAim::Farthest);
}

void TSpawnbomb::CastArmageddon()
{
    const TCellList Free = FreeColorCells();
    if (Free.empty())
        return PlaceSampled(EnemyBorderCells(), TArtifactKind::Bomb, TAim::Farthest);
    for (const TPoint Pos : DrawSample(Random, Free, std::max(CountOf(Free) / CellsPerArmageddonBomb, 1)))
        PlaceArtifact(Pos, TArtifactKind::Bomb);
}

void TSpawnbomb::CastVengeance()
{
    if (const TCellList Border = EnemyBorderCells(); !Border.empty())
        PlaceSampled(Border, TArtifactKind::Bomb, TAim::Nearest);
    else
        PlaceSampled(FreeColorCells(), TArtifactKind::Bomb, TAim::Farthest);
}

void TSpawnbomb::CastFertility()
{
    Combat.Matching.Reset();
    TCellList Candidates = FreeColorCells();
    const int Gems = std::min(GemsPerSpell, CountOf(Candidates));
    const int GemsNearCaster = Round(Gems * FertilityShareNearCaster);
    const int GreenGems = Round(Gems * FertilityGreenShare);
    const int SampleSize = Combat.Flags.EasyAICast ? Sample::Blind : Sample::Gem;
    const TSpellAim FromCaster(Combat, TMeasuredFrom::CasterAlone);
    const TSpellAim FromSide(Combat);

    for (int Index = 0; Index < Gems; ++Index) {
        const TPoint Pos = (Index < GemsNearCaster ? FromCaster : FromSide).Take(Candidates, SampleSize, TAim::Nearest);
        GrowGem(Pos, Index < GreenGems ? TMagicColor::Green : RandomMagicColorExcept(Random, TMagicColor::Green),
                Cascade::Fertility);
    }
}

void TSpawnbomb::CastTransmute()
{
    Combat.Matching.Reset();
    Map.Mover = NoSlot;
    const auto FreeGemsOn = [&](TCellKind Kind) {
        return Map.Select(
            [&](const TBoardCell& Cell) { return Cell.Kind == Kind && !Cell.IsOwned() && Cell.HasNonBlueGem(); });
    };
    TCellList Gems = FreeGemsOn(TCellKind::Color);
    TCellList Slots = FreeGemsOn(TCellKind::SlotCentre);
    const TSpellAim Aim(Combat);

    const bool PrefersSlot = FourValueDraw(Random) < TransmuteSlotChance;
    if (!Slots.empty() && (PrefersSlot || Gems.empty()))
        return TransmuteSlot(Aim.Take(Slots, Sample::Gem, TAim::Nearest));
    for (int Done = 0; Done < GemsPerSpell && !Gems.empty(); ++Done)
        GrowGem(Aim.Take(Gems, Sample::Gem, TAim::Nearest), TMagicColor::Blue, Cascade::Transmute);
}

bool TSpawnbomb::StealSpell()
{
    const std::vector<int> Loot = StealableSpells(Combat);
    if (!Loot.empty())
        Self.Magic.Learn(Random.Pick(Loot));
    return !Loot.empty();
}

TCellList TSpawnbomb::FreeColorCells() const
{
    return Map.Select([](const TBoardCell& Cell) { return Cell.IsFreeColorCell(); });
}

TCellList TSpawnbomb::EnemyBorderCells() const
{
    TCellList Cells;
    for (const TGamePlayer& Player : Players.Active())
        if (!IsFriend(Player.Slot))
            std::ranges::remove_copy(Player.Border, std::back_inserter(Cells), Player.Origin);
    return Cells;
}

TCellList TSpawnbomb::FreeCellsOrEnemyBorder() const
{
    TCellList Free = FreeColorCells();
    return Free.empty() ? EnemyBorderCells() : Free;
}

TCellList TSpawnbomb::TripleStarts(int FirstDirection) const
{
    const auto IsFree = [&](TPoint Pos) { return Map.IsPresent(Pos) && Map.Cells[Pos].IsFreeColorCell(); };
    TCellList Starts = FreeColorCells();
    std::erase_if(Starts, [&](TPoint Pos) {
        return !IsFree(GetNeighbour(Pos, FirstDirection)) || !IsFree(GetNeighbour(Pos, FirstDirection + 1));
    });
    return Starts;
}

void TSpawnbomb::PlaceSampled(TCellList Candidates, TArtifactKind Kind, TAim Aim)
{
    if (Candidates.empty())
        return;
    int SampleSize = Kind == TArtifactKind::Bomb ? Sample::Bomb : Sample::Dynamite;
    if (Combat.Flags.EasyAICast) {
        SampleSize = Sample::EasyArtifact;
        Aim = Aim == TAim::Nearest ? TAim::Farthest : TAim::Nearest;
    }
    PlaceArtifact(TSpellAim(Combat).Take(Candidates, SampleSize, Aim), Kind);
}

void TSpawnbomb::PlaceArtifact(TPoint Pos, TArtifactKind Kind)
{
    Map.Cells[Pos].PlaceArtifact(Kind);
    Combat.Listener().SpellTouchedCell(Pos, Cascade::Explosive);
}

void TSpawnbomb::GrowGem(TPoint Pos, TMagicColor Gem, TColor CascadeColor)
{
    // The wave comes first: it picks up whatever gem lies on the cell it starts on.
    Map.ForceCell(Pos, GemCellColor(Gem));
    Map.Cells[Pos].PlaceGem(Gem);
    Combat.Listener().SpellTouchedCell(Pos, CascadeColor);
}

void TSpawnbomb::TransmuteSlot(TPoint Centre)
{
    constexpr TCellColor Color = GemCellColor(TMagicColor::Blue);
    Map.Cells[Centre].PlaceGem(TMagicColor::Blue);
    Map.Cells[Centre].Color = Color;
    Combat.Listener().SpellTouchedCell(Centre, Cascade::Transmute);
    for (const TPoint Pos : Neighbours(Centre)) {
        if (!Map.IsPresent(Pos))
            break;
        Map.ForceCell(Pos, Color);
        Combat.Listener().SpellTouchedCell(Pos, Cascade::Transmute);
    }
}

} // namespace Game
