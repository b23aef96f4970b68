// The half of TSpawnbomb that moves the current player's border cell by cell.

#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpawnbombSpell.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

namespace Walk {
constexpr int Cells = 5;
constexpr int AreaPerCell = 20;
} // namespace Walk

// The amounts below are for each entry of the enchantment.

namespace Quickened {
constexpr int Cells = 3;
constexpr int PercentOfArea = 4;
constexpr int Most = 15;
} // namespace Quickened

namespace Equity {
constexpr int CellsForCaster = 3;
constexpr int CellsForAlly = 1;
constexpr int PercentOfBestEnemy = 5;
constexpr int Most = 10;
} // namespace Equity

namespace Plague {
constexpr int PercentOfArea = 5;
constexpr int BorderCellsPerLoss = 5;
} // namespace Plague

} // namespace

void TSpawnbomb::CastWalkPath()
{
    TCellList Seeds = Self.Border;
    const int Limit = Self.Area / Walk::AreaPerCell + Walk::Cells;
    TCellList Picked;
    Map.ClearVisited();
    while (CountOf(Picked) < Limit && !Seeds.empty()) {
        TCellList Steps = VisitFreeNeighbours({Random.Take(Seeds)});
        while (CountOf(Picked) < Limit && !Steps.empty()) {
            Picked.push_back(Random.Pick(Steps));
            Steps = VisitFreeNeighbours({Picked.back()});
        }
    }
    Combat.Matching.Reset();
    TakeCells(Picked);
}

void TSpawnbomb::ApplyQuickening()
{
    if (!Combat.WizardOf(Self))
        return;
    const int Sources = Enchantments.CountKindFrom(TEnchantmentKind::Quickening, Self.Slot)
                        + (Combat.HasAbility(Self.Slot, TWizardAbility::Quickening) ? 1 : 0);
    const int Count = Sources * Quickened::Cells + Self.Area * Sources * Quickened::PercentOfArea / 100;
    BeginGrowth();
    TakeCells(DrawSample(Random, CandidateRing(), std::min(Count, Quickened::Most)));
}

void TSpawnbomb::ApplyEquityGrowth()
{
    int BestEnemy = 0;
    for (const TGamePlayer& Player : Players.Active())
        if (!IsFriend(Player.Slot))
            BestEnemy = std::max(BestEnemy, Players.GetTeamScore(Player.Slot));

    const int Entries = Enchantments.CountFriendlyKind(TEnchantmentKind::EquityGrowth);
    const int Own = Enchantments.CountKindFrom(TEnchantmentKind::EquityGrowth, Self.Slot);
    const int Count = Own * Equity::CellsForCaster + (Entries - Own) * Equity::CellsForAlly
                      + BestEnemy * Entries * Equity::PercentOfBestEnemy / 100;
    BeginGrowth();
    TakeCells(DrawSample(Random, CandidateRing(), std::min(Count, Equity::Most)));
}

void TSpawnbomb::ApplyColorLockGrowth()
{
    const auto Openness = [&](TPoint Pos) {
        const bool Taken = Map.Cells[Pos].Match.State != TMatchState::Idle;
        return Taken ? 0 : Map.CountNeighbours(Pos, [](const TBoardCell& Next) { return !Next.IsOwned(); });
    };

    BeginGrowth();
    const TCellList Ring = CandidateRing();
    if (Ring.empty())
        return;
    for (int Left = Enchantments.CountKindFrom(TEnchantmentKind::ColorLock, Self.Slot); Left > 0; --Left)
        if (const TPoint Best = std::ranges::max(Ring, {}, Openness); Openness(Best) > 0)
            TakeCells({Best});
}

void TSpawnbomb::ApplyPestilence()
{
    const int Percent = Plague::PercentOfArea * Enchantments.CountEnemyKind(TEnchantmentKind::Pestilence);
    const int Count = std::min(Self.Area * Percent / 100, CountOf(Self.Border) / Plague::BorderCellsPerLoss);
    if (Count <= 0)
        return;

    BeginGrowth();
    const TCellColor Color = RandomCellColorExcept(Random, Players.GetOriginColor(Self.Slot));
    for (const TPoint Pos : DrawSample(Random, Self.Border, Count)) {
        Map.ForceCell(Pos, Color);
        Map.ClearPreviousOwner(Pos);
    }
}

TCellList TSpawnbomb::VisitFreeNeighbours(const TCellList& Cells)
{
    TCellList Found;
    for (const TPoint From : Cells) {
        Map.ForNeighbours(From, [&](TPoint Pos, TBoardCell& Cell) {
            if (Cell.IsFreeColorCell() && Map.Visit(Cell))
                Found.push_back(Pos);
        });
    }
    return Found;
}

TCellList TSpawnbomb::CandidateRing()
{
    Map.ClearVisited();
    return VisitFreeNeighbours(Self.Border);
}

void TSpawnbomb::BeginGrowth()
{
    Map.Mover = Self.Slot;
    Combat.Matching.Reset();
}

void TSpawnbomb::TakeCells(const TCellList& Cells)
{
    for (const TPoint Pos : Cells)
        Map.ForceCell(Pos, Players.GetOriginColor(Self.Slot));
}

} // namespace Game
