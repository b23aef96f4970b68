#pragma once

#include "Game/Core/Rules/Board/BoardCell.h"
#include "Painting/BoardPainter.h"

namespace Game {

/// A number from `Least` on, below `Least + Spread`.
struct TRandomSpan {
    int Least;
    int Spread;

    int Draw(TRandom& Random) const { return Least + Random(Spread); }
};

/// How a kind of cascade travels and looks.
struct TCascadeStyle {
    /// The levels at which a cell passes the ripple on to its own colour and to the others.
    TRandomSpan SameColorThreshold;
    TRandomSpan OtherColorThreshold;
    TRandomSpan Rate;
    TRandomSpan LingerTicks;
    bool EntersOwnedCells;
    bool KeepsCellPicture;
    float Opacity;
    Blend Mode;
};

/// A coloured ripple that runs over the board, quickly through a region and slowly from one to the next.
class TCascade {
public:
    TCascade(const TCascadeStyle& OwnStyle, const TGrid<TBoardCell>& BoardCells, TRandom& Chance)
        : Style(OwnStyle), Cells(BoardCells), Random(Chance)
    {}

    /// Calms the whole board. Needed whenever that has a new size.
    void Reset();
    /// Nothing happens on a cell that a ripple is passing or has just passed.
    void Start(TPoint Pos, TColor Color);
    /// A quake or a bridge has moved: the ripple goes with each of the two cells.
    void SwapCells(TPoint A, TPoint B) { std::swap(Ripples[A], Ripples[B]); }
    void Update();
    void Draw(const TBoardPainter& Painter) const;

    bool IsActive() const { return Active; }
    int LevelAt(TPoint Pos) const { return Ripples[Pos].Level; }

private:
    /// A lingering cell shows nothing, but keeps the ripple from running back.
    enum class TState : std::uint8_t { Idle, Rising, Falling, Lingering };

    struct TRipple {
        TState State = TState::Idle;
        int Level = 0;
        int SameColorThreshold = 0;
        int OtherColorThreshold = 0;
        int Rate = 0;
        int Linger = 0;
        TColor Color = 0;
    };

    /// True while the cell's level still moves.
    bool Advance(TPoint Pos);
    void Rise(TPoint Pos);
    void Spread(TPoint Pos, bool ToSameColor);

    const TCascadeStyle Style;
    const TGrid<TBoardCell>& Cells;
    TRandom& Random;
    TGrid<TRipple> Ripples;
    bool Active = false;
};

/// Runs from a gem that was picked up over the free cells.
class TMapCascade : public TCascade {
public:
    TMapCascade(const TGrid<TBoardCell>& BoardCells, TRandom& Chance);
};

/// Runs from the cells that a spell touched over the whole board.
class TSpellCascade : public TCascade {
public:
    TSpellCascade(const TGrid<TBoardCell>& BoardCells, TRandom& Chance);
};

} // namespace Game
