#pragma once

#include "Game/Campaign/Menus/Icons/PlayerHexagons.h"

namespace Game {

/// A wizard's face in a slanted cell. It draws in the passes 0 to 2.
class TWizardFaceIcon : public TFadingIcon {
public:
    TWizardFaceIcon(TEngine& OwnEngine, const TWizard& OwnWizard, TIconUse OwnUse)
        : TFadingIcon(OwnEngine), Wizard(OwnWizard), Use(OwnUse)
    {}

    bool HitTest() const override;

    const TWizard& Wizard;

private:
    void Animate() override;
    void Render(int Pass) override;

    const TIconUse Use;
    THover Hover;
};

/// Lines up all faces side by side around a centre. The row closes as a face shrinks away.
void PlaceWizardFaces(TScriptObject& Root, TVec2 Centre);

/// A wizard's large portrait, which stands on the bottom edge of the screen. It draws in pass 0.
class TLargePortraitIcon : public TFadingIcon {
public:
    /// `OwnHeight` is a part of the screen's.
    TLargePortraitIcon(TEngine& OwnEngine, int OwnPicture, float OwnHeight, TColor OwnTint)
        : TFadingIcon(OwnEngine), Picture(OwnPicture), Height(OwnHeight), Tint(OwnTint)
    {}

private:
    void Render(int Pass) override;

    const int Picture;
    const float Height;
    const TColor Tint;
};

/// Adds a portrait behind all other icons.
void AddLargePortrait(TScriptObject& Root, const TWizard& Wizard, float Height, TColor Tint = White);

/// The opacity, 0.75 to 1, of the large things on a menu, which breathe more gently than the small.
float BreatheGently(const TFrameState& Frame);

} // namespace Game
