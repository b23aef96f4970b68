#include "Game/Campaign/Menus/Icons/WizardPictures.h"

#include "Game/Campaign/Menus/Icons/Placement.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Drawing/ReportDrawing.h"
#include "Game/Core/Rules/Players/GameWizards.h"

namespace Game {

bool TWizardFaceIcon::HitTest() const
{
    static constexpr TPoint Outline[] = {{24, 0}, {94, 0}, {71, 31}, {1, 31}};
    return IsCursorInside(Outline, {48, 16}, EasedAlpha());
}

void TWizardFaceIcon::Animate()
{
    if (Use == TIconUse::Choice)
        Hover.Update(Engine, HitTest());
}

void TWizardFaceIcon::Render(int Pass)
{
    if (Alpha <= 0 || Pass > static_cast<int>(TFaceLayer::Border))
        return;
    const TFace Face{Position, FaceSize * EasedAlpha(), Alpha};
    const auto Part = static_cast<TFaceLayer>(Pass);
    DrawDiagFace(Engine, Face, Wizard.Icon, ShadesOf(Wizard.Color, 160, 96), Part);
    if (!Hover.IsZero() && Part != TFaceLayer::Picture)
        DrawDiagFace(Engine, Face.Faded(Hover.Fraction()), Wizard.Icon, {}, Part, 0xFFFF0000, 0xFFE00000);
}

void PlaceWizardFaces(TScriptObject& Root, TVec2 Centre)
{
    // A face lies half a pixel right of the middle of its cell.
    ChainIcons<TWizardFaceIcon>(Root, Centre + TVec2(0.5f, 0),
                                [](const auto& Face) { return TVec2(FacePitch * Face.EasedAlpha(), 0); });
}

void TLargePortraitIcon::Render(int Pass)
{
    if (Pass != 0)
        return;
    const TFrameState& Frame = Engine.Frame;
    const float Side = EasedAlpha() * Height * Frame.Height();
    const float Opacity = EasedAlpha() * BreatheGently(Frame);
    const TBox Box{(Frame.Width() - Side) / 2, Frame.Height() - Side, Side, Side};
    const TImage& Sheet = Engine.Images.WizardPics;
    DrawShadow(Engine, Sheet, Picture, {Box.TopLeft - TVec2(4, 4), Box.Size + TVec2(10, 10)}, Opacity / 2);
    Engine.Canvas.Draw(Sheet, Picture, Box, Faded(Tint, Opacity));
}

void AddLargePortrait(TScriptObject& Root, const TWizard& Wizard, float Height, TColor Tint)
{
    AddIcon<TLargePortraitIcon>(Root, -400 - Root.GetEngine().Random(100), 0, Wizard.Icon, Height, Tint);
}

float BreatheGently(const TFrameState& Frame)
{
    return 0.75f + 0.25f * EasePulse(Frame.FrameCounter * 0.01f);
}

} // namespace Game
