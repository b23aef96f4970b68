#pragma once

#include "Base/WeightedList.h"
#include "Shared/Maps/MapCell.h"

#include <vector>

/// How patchy a random colouring looks.
enum class TFillMethod : std::uint8_t {
    Sparse,  ///< Avoids the colours around a cell.
    Spread,  ///< Mostly does.
    Regular, ///< Draws by weight alone.
    Bunches, ///< Favours the colours around a cell.
};

constexpr int FillMethodCount = 4;

/// What each neighbour multiplies its colour's weight by when a whole map is filled in bunches.
constexpr float GameBunching = 1.5f;
constexpr float EditorBunching = 2.0f;

/// Colours cells at random. `TCells` is a `TGrid` of `TMapCell` or of anything derived from it.
class TMapFiller {
public:
    TMapFiller(TRandom& Chance, float WholeMapBunching) : Random(Chance), Bunching(WholeMapBunching) {}

    TFillMethod Method = TFillMethod::Regular;
    TIntProbList Weights = TIntProbList::Uniform(CellColorCount);

    /// By weight alone; any colour when there are no weights.
    TCellColor PickWeighted();

    /// One of the colours that the neighbours show least.
    template <class TCells>
    TCellColor PickSparse(const TCells& Cells, TPoint Pos)
    {
        return PickSparse(Survey(Cells, Pos));
    }

    /// One of the colours of the cell and its neighbours, the more common the likelier.
    template <class TCells>
    TCellColor PickBunched(const TCells& Cells, TPoint Pos)
    {
        return PickBunched(Survey(Cells, Pos));
    }

    /// Makes a present cell a plain one of a new colour.
    template <class TCells>
    void FillCell(TCells& Cells, TPoint Pos)
    {
        TMapCell* Cell = FindPresent(Cells, Pos);
        if (!Cell)
            return;
        Cell->MakePlain(Random(CellVariantCount));
        Cell->Color = NoColor;
        Cell->Color = PickByMethod(Survey(Cells, Pos));
    }

    template <class TCells>
    void FillCandidates(TCells& Cells, std::vector<TPoint> Candidates)
    {
        Random.Shuffle(Candidates);
        for (const TPoint Pos : Candidates)
            FillCell(Cells, Pos);
    }

    /// Gives every present cell a new colour and changes nothing else about it.
    template <class TCells>
    void FillMap(TCells& Cells)
    {
        std::vector<TPoint> Order;
        for (const TPoint Pos : Cells.Positions()) {
            Cells[Pos].Color = NoColor;
            if (Cells[Pos].Present)
                Order.push_back(Pos);
        }
        if (Method == TFillMethod::Spread)
            Random.Shuffle(Order);

        for (const TPoint Pos : Order) {
            const TSurroundings Seen = Survey(Cells, Pos);
            Cells[Pos].Color = Method == TFillMethod::Bunches ? PickBunchedAll(Seen) : PickByMethod(Seen);
        }
    }

private:
    /// All that a picker looks at.
    struct TSurroundings {
        bool Present = false;
        TCellColor Own = NoColor;
        std::array<int, CellColorCount> NeighbourCounts{};
    };

    template <class TCells>
    static TSurroundings Survey(const TCells& Cells, TPoint Pos)
    {
        TSurroundings Seen;
        if (const TMapCell* Cell = FindPresent(Cells, Pos))
            Seen = {true, Cell->Color, {}};
        for (const TPoint Next : Neighbours(Pos))
            if (const TMapCell* Cell = FindPresent(Cells, Next); Cell && IsCellColor(Cell->Color))
                ++Seen.NeighbourCounts[Cell->Color];
        return Seen;
    }

    TCellColor PickByMethod(const TSurroundings& Seen);
    TCellColor PickSparse(const TSurroundings& Seen);
    TCellColor PickBunched(const TSurroundings& Seen);
    TCellColor PickBunchedAll(const TSurroundings& Seen);
    TCellColor PickInPlay();

    TRandom& Random;
    float Bunching;
    TIntProbList InPlay; ///< Kept between picks to spare an allocation for each cell.
};
