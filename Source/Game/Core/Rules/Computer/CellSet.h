#pragma once

#include "Base/Point.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace Game {

/// A set of the positions of a hexagonal grid, a bit each, so that 64 of them are tested or flooded
/// at a time. Sets that meet in an operation are of one size, and no operation allocates.
class TCellSet {
public:
    TCellSet() = default;
    explicit TCellSet(TPoint Size);

    bool Has(TPoint Pos) const { return (Words[WordOf(Pos)] & BitOf(Pos)) != 0; }
    void Add(TPoint Pos) { Words[WordOf(Pos)] |= BitOf(Pos); }
    void Remove(TPoint Pos) { Words[WordOf(Pos)] &= ~BitOf(Pos); }
    void Clear();

    TCellSet& operator|=(const TCellSet& Other);
    TCellSet& operator&=(const TCellSet& Other);
    TCellSet& operator-=(const TCellSet& Other);

    bool IsEmpty() const;
    bool Overlaps(const TCellSet& Other) const;
    int CountShared(const TCellSet& Other) const;

    /// Becomes the start and all that can be reached from it through the passable positions.
    void Flood(TPoint Start, const TCellSet& Passable);

    // These two may also include the column to the right of the grid: use them against another set.

    /// Becomes the positions that have a neighbour in the other set.
    void Surround(const TCellSet& Other);

    /// Becomes the positions that have exactly one.
    void SurroundOnce(const TCellSet& Other);

    void ForEach(auto Action) const
    {
        for (int Y = 0; Y < Height; ++Y)
            for (int Word = 0; Word < Stride; ++Word)
                for (TWord Left = Row(Y)[Word]; Left != 0; Left &= Left - 1)
                    Action(TPoint{Word * WordBits + std::countr_zero(Left), Y});
    }

private:
    using TWord = std::uint64_t;
    static constexpr int WordBits = 64;

    int WordOf(TPoint Pos) const { return (Pos.Y + 1) * Stride + Pos.X / WordBits; }
    static TWord BitOf(TPoint Pos) { return TWord{1} << Pos.X % WordBits; }
    TWord* Row(int Y) { return &Words[(Y + 1) * Stride]; }
    const TWord* Row(int Y) const { return &Words[(Y + 1) * Stride]; }

    // The positions of one word whose neighbour on that side is in a row.
    TWord FromLeft(const TWord* Bits, int Word) const;
    TWord FromRight(const TWord* Bits, int Word) const;

    /// For row `Y`, the neighbour in the next or previous row that is not in the same column.
    TWord FromDiagonal(int Y, const TWord* Bits, int Word) const;

    /// The positions of one word that have a neighbour in the set above or below them.
    TWord FromAdjacentRows(int Y, int Word) const;

    bool GrowRow(int Y, const TCellSet& Passable);
    void FillRow(int Y, const TCellSet& Passable);

    int Height = 0;
    int Stride = 0;

    /// With an empty row above and below the grid.
    std::vector<TWord> Words;
};

} // namespace Game
