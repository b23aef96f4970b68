#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"

namespace Game {

/// A scenario's banner in a large glass hexagon. It draws in the passes 0 to 2 and 4.
class TScenarioHexagon : public TFadingIcon {
public:
    using TFadingIcon::TFadingIcon;

    static constexpr float FullSize = 128;

    /// 1 at the full size.
    virtual float Scale() const { return EasedAlpha(); }

    /// While it is not loaded, a plain picture stands in.
    TImage Banner;

protected:
    static constexpr int BadgePass = 3;

    virtual float Opacity() const { return EasedAlpha(); }
    virtual TColor GlowTint() const { return Shade(0.5f); }

    /// Of the frame and the picture, 0..1.
    virtual float Brightness() const { return 0.5f; }

    void Render(int Pass) override;

private:
    static TColor Shade(float Level) { return LerpColors(Black, White, Level); }
};

} // namespace Game
