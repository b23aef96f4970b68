#pragma once

#include "Framework/Font.h"
#include "Game/Core/Engine/Scripts/PresentScript.h"

namespace Game {

/// Presents a line of text, placed by its top left corner.
class TTitleScript : public TPresentScript {
public:
    using TPresentScript::TPresentScript;

    std::string Text;
    const TFont* Font = nullptr;
    TGradient Colors;
    float AlphaFactor = 1;

private:
    void DrawPresent(TVec2 At, float Opacity, float Zoom) override;
};

/// Presents a part of an image, which grows and shrinks about its own centre.
class TImageScript : public TPresentScript {
public:
    using TPresentScript::TPresentScript;

    TImage Image;
    TRect SourceRect;

    /// Relative to the script's position.
    TBox DestRect;
    TCornerColors Colors;
    float AlphaFactor = 1;

private:
    void DrawPresent(TVec2 At, float Opacity, float Zoom) override;
};

/// A line of text to present around a centre. The effects that go letter by letter start each one
/// `LetterDelayStep` seconds after the one before.
struct TTitle {
    std::string Text;
    const TFont& Font;
    TGradient Colors;
    TVec2 Centre;
    TPresentTiming Timing;
    float LetterDelayStep = 0;
    float FontScale = 1;
    int Tag = 0;
};

/// Letters fly in from eight times their size, trailing ghosts.
void AddZoomTitle(TScriptObject& Root, const TTitle& Title, TVec2 StartOffset, TVec2 EndOffset);

/// Letters grow out of nothing.
void AddGrowTitle(TScriptObject& Root, const TTitle& Title);

/// The whole line slides in and out sideways.
void AddSlideTitle(TScriptObject& Root, const TTitle& Title, float StartShift, float EndShift);

/// The whole line grows while echoes shrink onto it. It takes as long to leave as to appear.
void AddEchoTitle(TScriptObject& Root, const TTitle& Title);

void AddMovingTitle(TScriptObject& Root, const TTitle& Title, const TPresentMotion& Motion);

} // namespace Game
