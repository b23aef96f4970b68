#pragma once

#include "Game/Core/Combat/Effects/BoardEffect.h"

// What a wave with an effect leaves behind on each cell that it recolours.

namespace Game {

/// The cell's old picture lifts off and drifts away. All that start in one tick go the same way.
class TShineCell : public TBoardEffect {
public:
    TShineCell(TEngine& OwnEngine, const TEffectPlace& Place, TColor OwnColor, int OwnVariant);

private:
    void Step() override;
    void DrawEffect(TVec2 Centre, float Progress) override;

    const TColor Color;
    const int Variant;
    TVec2 Drift;
};

/// A tinted film of 32 pictures, turned by a random angle and drawn in a random order among its like.
class TPuff : public TBoardEffect {
protected:
    /// The sheet holds `FilmCount` films, of which this puff shows any one.
    TPuff(TEngine& OwnEngine, const TEffectPlace& Place, int Life, TColor OwnColor, int FilmCount);

    void DrawPicture(const TImage& Sheet, float FilmPosition, TQuad Square, int Alpha, Blend Mode) const;

private:
    const TColor Color;
    const int Film;
    const float Angle;
};

class TExploCell : public TPuff {
public:
    TExploCell(TEngine& OwnEngine, const TEffectPlace& Place, TColor CellColor);

private:
    void DrawEffect(TVec2 Centre, float Progress) override;
};

class TSmokeCell : public TPuff {
public:
    TSmokeCell(TEngine& OwnEngine, const TEffectPlace& Place, TColor CellColor);

private:
    void DrawEffect(TVec2 Centre, float Progress) override;
};

class TRailCell : public TPuff {
public:
    TRailCell(TEngine& OwnEngine, const TEffectPlace& Place, TColor CellColor);

private:
    void DrawEffect(TVec2 Centre, float Progress) override;
};

} // namespace Game
