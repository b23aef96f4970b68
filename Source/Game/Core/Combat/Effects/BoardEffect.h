#pragma once

#include "Game/Core/Combat/Board/MapScroll.h"
#include "Game/Core/Engine/Scripts/GameParticles.h"

namespace Game {

/// Effects that overlap take a random draw order below this.
inline constexpr int DrawOrderCount = 65536;

/// Where on the board an effect plays, and the camera through which it is seen.
struct TEffectPlace {
    const TMapScroll& Scroll;
    /// In pixels from the board's top left corner.
    TVec2 Centre;
};

/// A short animation that stays where it is on the board while the view scrolls.
class TBoardEffect : public TDirectedParticle {
protected:
    TBoardEffect(TEngine& OwnEngine, const TEffectPlace& Place, int Life)
        : TDirectedParticle(OwnEngine), Scroll(Place.Scroll)
    {
        Position = Place.Centre;
        LifeLength = Life;
    }

    virtual void DrawEffect(TVec2 Centre, float Progress) = 0;

private:
    /// No effect reaches further than this from its centre.
    static constexpr float Reach = 150;

    void DrawParticle(float Progress) final
    {
        const TVec2 Centre = Position - Scroll.ScrollPos();
        const TBox Surroundings =
            TBox::Around(Engine.Frame.Centre(), TVec2(Reach, Reach) * 2 + Engine.Frame.ScreenSize);
        if (Surroundings.Contains(Centre))
            DrawEffect(Centre, Progress);
    }

    const TMapScroll& Scroll;
};

} // namespace Game
