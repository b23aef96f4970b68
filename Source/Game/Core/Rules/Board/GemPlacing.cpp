#include "Game/Core/Rules/Board/GemPlacing.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Game {
namespace {

/// How many players can hold each colour; all alike when nobody can hold any.
TMagicCounts GemDemand(const TGamePlayers& Players)
{
    TMagicCounts Demand;
    for (const TGamePlayer& Player : Players.Active())
        for (const TMagicColor Color : MagicColors)
            Demand[Color] += Player.Magic.GetCapacity(Color) > 0;
    return Demand == TMagicCounts() ? TMagicCounts(1) : Demand;
}

/// Returns how many gems found no place.
int Scatter(TCombat& Combat, const TCellList& Candidates, int Count)
{
    std::array<TCellList, CellColorCount> ByColor;
    for (const TPoint Pos : Candidates)
        ByColor[Combat.Map.Cells[Pos].Color].push_back(Pos);

    const auto ColorOfAnyCandidate = [&] {
        TIntProbList Colors;
        for (TCellColor Color = 0; Color < CellColorCount; ++Color)
            if (!ByColor[Color].empty())
                Colors.Add(Color, static_cast<float>(ByColor[Color].size()));
        return Colors.Pick(Combat.Random);
    };

    const TMagicCounts Demand = GemDemand(Combat.Players);
    const int Placed = std::clamp(Count, 0, CountOf(Candidates));
    for (int Left = Placed; Left > 0; --Left) {
        const TMagicColor Gem = DrawMagicColor(Combat.Random, [&](TMagicColor Color) { return Demand[Color]; });
        const TCellColor Wanted = GemCellColor(Gem);
        TCellList& Places = ByColor[ByColor[Wanted].empty() ? ColorOfAnyCandidate() : Wanted];
        TBoardCell& Cell = Combat.Map.Cells[Combat.Random.Take(Places)];
        Cell.PlaceGem(Gem);
        Cell.Color = Wanted;
    }
    return Count - Placed;
}

} // namespace

void PlaceGems(TCombat& Combat, int Count)
{
    const TGameMap& Map = Combat.Map;

    // A cell that a head start is already recolouring would carry its gem off to the wrong colour.
    const auto CanTakeGem = [](const TBoardCell& Cell) {
        return Cell.IsBare() && Cell.Match.State == TMatchState::Idle;
    };

    TCellList Edges = Map.Select(CanTakeGem);
    std::erase_if(Edges, [&](TPoint Pos) {
        return Map.CountNeighbours(Pos, [&](const TBoardCell& Next) { return Next.Color != Map.Cells[Pos].Color; })
               == 0;
    });
    if (const int Left = Scatter(Combat, Edges, Count); Left > 0)
        Scatter(Combat, Map.Select(CanTakeGem), Left);
}

} // namespace Game
