#pragma once

#include "Base/Point.h"

#include <algorithm>

/// A rectangle of cell positions, both corners included. Iterating it goes row by row.
struct TCellRange {
    TPoint First{0, 0};
    TPoint Last{-1, -1};

    class TIterator {
    public:
        constexpr TIterator(TPoint Start, int LastColumn) : Pos(Start), Left(Start.X), Right(LastColumn) {}

        constexpr TPoint operator*() const { return Pos; }
        constexpr bool operator==(const TIterator& Other) const { return Pos == Other.Pos; }

        constexpr TIterator& operator++()
        {
            if (++Pos.X > Right)
                Pos = {Left, Pos.Y + 1};
            return *this;
        }

    private:
        TPoint Pos;
        int Left;
        int Right;
    };

    static constexpr TCellRange OfSize(TPoint Size) { return {{0, 0}, {Size.X - 1, Size.Y - 1}}; }

    constexpr bool Empty() const { return Last.X < First.X || Last.Y < First.Y; }
    constexpr TPoint Size() const { return Last - First + TPoint{1, 1}; }

    constexpr TCellRange Intersect(const TCellRange& Other) const
    {
        return {{std::max(First.X, Other.First.X), std::max(First.Y, Other.First.Y)},
                {std::min(Last.X, Other.Last.X), std::min(Last.Y, Other.Last.Y)}};
    }

    constexpr TIterator begin() const { return {First, Last.X}; }
    constexpr TIterator end() const { return Empty() ? begin() : TIterator({First.X, Last.Y + 1}, Last.X); }

    constexpr bool operator==(const TCellRange&) const = default;
};
