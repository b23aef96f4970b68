#pragma once

#include "Game/Campaign/Backgrounds/FluxScene.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

/// Two sines that run across each other along one direction of a cloth.
struct TRipple {
    float Height;
    float FirstSpeed;
    float SecondSpeed;

    /// How much shorter the second sine's waves are.
    float Overtone;

    float At(float Phase, float Ticks) const
    {
        return Height * (std::sin(FirstSpeed * Ticks + Phase) + std::sin(Overtone * Phase + SecondSpeed * Ticks));
    }
};

/// How a cloth moves: it scrolls away from the viewer, and ripples along its rows and its columns.
struct TWave {
    double ScrollSpeed;
    TRipple Rows;
    TRipple Columns;
};

struct TWaveLayer {
    TWave Wave;
    int TimeOffset;
    TImage TGameImages::*Image;
    TColor Color;
    Blend Mode = Blend::Normal;
    bool Reversed = false;
};

/// Layers of waving cloth behind a screen. They are left out in low quality.
class TWaveBackground : public TGameScreen {
protected:
    TWaveBackground(TEngine& OwnEngine, std::initializer_list<TGameMode> Modes, std::span<const TWaveLayer> OwnLayers);

private:
    void RenderEvent();
    void ApplyWave(const TWave& Wave, int Ticks);

    const std::span<const TWaveLayer> Layers;
    TFluxMesh Cloth;
    TFluxScene Scene;
};

class TLogoPlasma : public TWaveBackground {
public:
    explicit TLogoPlasma(TEngine& OwnEngine);
};

class TMenuClouds : public TWaveBackground {
public:
    explicit TMenuClouds(TEngine& OwnEngine);
};

} // namespace Game
