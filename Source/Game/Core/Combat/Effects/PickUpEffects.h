#pragma once

#include "Game/Core/Combat/Effects/BoardEffect.h"

// What a flood picks up or touches swells and fades (a blow), while faint rings close in on it (glows).

namespace Game {

/// A picture that is drawn at `Size` at its smallest and `1 + Growth` times that at its largest.
struct TZoomedPicture {
    const TImage& Image;
    int Pattern;
    TVec2 Size;
    float Growth;

    void Draw(TCanvas& Canvas, TVec2 Centre, float Zoom, TColor Color) const;
};

class TBlow : public TBoardEffect {
protected:
    /// `OwnBrightness` is how far the thing's pulse had got, so that it does not jump as it sets off.
    TBlow(TEngine& OwnEngine, const TEffectPlace& Place, int Life, const TZoomedPicture& OwnPicture,
          float OwnBrightness);

private:
    void DrawEffect(TVec2 Centre, float Progress) override;

    const TZoomedPicture Picture;
    const float Brightness;
};

class TGlowRing : public TBoardEffect {
protected:
    TGlowRing(TEngine& OwnEngine, const TEffectPlace& Place, const TZoomedPicture& OwnPicture, TColor First,
              TColor Last);

private:
    void DrawEffect(TVec2 Centre, float Progress) override;

    const TZoomedPicture Picture;
    const TColor FirstColor;
    const TColor LastColor;
};

struct TGemBlow : TBlow {
    TGemBlow(TEngine& OwnEngine, const TEffectPlace& Place, int Variant, float Pulse);
};

struct TGemBlow2 : TGlowRing {
    TGemBlow2(TEngine& OwnEngine, const TEffectPlace& Place, int Variant, TColor CellColor);
};

struct TMagicGemBlow : TBlow {
    TMagicGemBlow(TEngine& OwnEngine, const TEffectPlace& Place, int Content, float Pulse);
};

struct TMagicGemGlow : TGlowRing {
    TMagicGemGlow(TEngine& OwnEngine, const TEffectPlace& Place, int Content, TColor CellColor);
};

struct TArtifactBlow : TBlow {
    TArtifactBlow(TEngine& OwnEngine, const TEffectPlace& Place, int Kind);
};

struct TArtifactGlow : TGlowRing {
    TArtifactGlow(TEngine& OwnEngine, const TEffectPlace& Place, int Kind);
};

} // namespace Game
