#include "Fieldwright/Model/MapSymmetry.h"

#include <limits>

namespace Fieldwright {

namespace {

constexpr int NotReached = -1;

} // namespace

void TSymmetryHelper::Update(const TCombatMap& Map)
{
    LayOut(Map.Cells);
    for (int Index = 0; Index < std::min(CountOf(Map.Origins), MaxOrigins); ++Index) {
        Distance = Unexplored;
        if (FindPresent(Map.Cells, Map.Origins[Index].Pos))
            MeasureFrom(Map.Origins[Index].Pos);
        KeepExtremes(Index == 0);
    }
    FindRange(Map.Cells);
}

int TSymmetryHelper::Unfairness(TPoint Pos) const
{
    return Farthest[IndexOf(Pos)] - Nearest[IndexOf(Pos)];
}

TColor TSymmetryHelper::OverlayColor(TPoint Pos) const
{
    constexpr int FullChannel = 0xFFFF;
    const double Fraction = Ratio(Unfairness(Pos) - LeastUnfairness, MostUnfairness - LeastUnfairness);
    const int Red = Round(FullChannel * Fraction);
    return MakeColor(Red >> 8, 0, (FullChannel - Red) >> 8);
}

// Sliding every second row one place to the left puts the six neighbours at the same offsets in all
// rows, and a border of holes spares the search every bounds check.
int TSymmetryHelper::IndexOf(TPoint Pos) const
{
    return (Pos.Y + 1) * Stride + Pos.X + 1 - Pos.Y / 2;
}

void TSymmetryHelper::LayOut(const TGrid<TMapCell>& Cells)
{
    Stride = Cells.Width() + 2;
    const std::size_t Length = static_cast<std::size_t>(Stride) * (Cells.Height() + 2);
    Unexplored.assign(Length, 0);
    Nearest.assign(Length, 0);
    Farthest.assign(Length, 0);
    Frontier.resize(Length);
    for (const TPoint Pos : Cells.Positions())
        if (Cells[Pos].Present)
            Unexplored[IndexOf(Pos)] = NotReached;
}

void TSymmetryHelper::MeasureFrom(TPoint Origin)
{
    int Found = 0;
    const auto Reach = [&](int Cell, int Steps) {
        if (Distance[Cell] == NotReached) {
            Distance[Cell] = Steps;
            Frontier[Found++] = Cell;
        }
    };

    const int Row = Stride;
    Reach(IndexOf(Origin), 0);
    for (int Visited = 0; Visited < Found; ++Visited) {
        const int Cell = Frontier[Visited];
        const int Steps = Distance[Cell] + 1;
        for (const int Offset : {1 - Row, 1, Row, Row - 1, -1, -Row})
            Reach(Cell + Offset, Steps);
    }
}

void TSymmetryHelper::KeepExtremes(bool IsFirstOrigin)
{
    for (std::size_t Cell = 0; Cell < Distance.size(); ++Cell) {
        const int Steps = std::max(Distance[Cell], 0);
        Nearest[Cell] = IsFirstOrigin ? Steps : std::min(Nearest[Cell], Steps);
        Farthest[Cell] = std::max(Farthest[Cell], Steps);
    }
}

void TSymmetryHelper::FindRange(const TGrid<TMapCell>& Cells)
{
    LeastUnfairness = std::numeric_limits<int>::max();
    MostUnfairness = 0;
    for (const TPoint Pos : Cells.Positions()) {
        if (Cells[Pos].Present) {
            LeastUnfairness = std::min(LeastUnfairness, Unfairness(Pos));
            MostUnfairness = std::max(MostUnfairness, Unfairness(Pos));
        }
    }
}

} // namespace Fieldwright
