#include "Game/Core/Engine/Icons/HexButton.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Drawing/ReportDrawing.h"

namespace Game {

bool THexButton::HitTest() const
{
    static constexpr TPoint Outline[] = {{26, 1}, {51, 16}, {51, 44}, {26, 59}, {2, 44}, {2, 16}};
    return Enabled && IsCursorInside(Outline, {27, 30}, EasedAlpha());
}

void THexButton::DrawGlow()
{
    Engine.Canvas.Draw(Engine.Images.MiniGlow, 0, GlowBox(), Faded(Shaded(Look.GlowDimming, 2), Opacity() / 2));
}

void THexButton::DrawSymbol(const TImage& Image, int Pattern, TColor Color, float Imprint)
{
    Engine.Canvas.Draw(Image, Pattern, BodyBox(), Faded(Color, Opacity() * EnableFade.Eased()));
    if (EnableFade.IsFull())
        return;
    const float Depth = Opacity() * (1 - EnableFade.Eased()) * Imprint;
    Engine.Canvas.Draw(Image, Pattern, DropShadowBox(BodyBox()), Faded(Color, Depth));
    DrawShadow(Engine, Image, Pattern, BodyBox(), Depth);
}

float THexButton::Opacity() const
{
    return EasedAlpha() * Breathe(Engine.Frame, Look.PulseKey, Look.PulseRate);
}

void THexButton::Animate()
{
    // Like the fade, all else waits for the delay to run out, so that a symbol comes out where it is seen.
    if (Delay > 0)
        return;
    const bool Hovered = HitTest();
    Hover.Update(Engine, Hovered && Look.Chimes, Hovered || Selected);
    SelectFade.Follow(Selected, 16, 8);
    EnableFade.Follow(Enabled, Look.EnableRise, 8);
}

void THexButton::Render(int Pass)
{
    if (Alpha <= 0)
        return;
    const TImage& Sheet = Engine.Images.MiniItems;
    if (Pass == GlowPass)
        DrawGlow();
    if (Pass == BodyPass)
        Engine.Canvas.Draw(Sheet, MiniItemFrame::Body, BodyBox(), Faded(Shaded(Look.BodyDimming, 3), Opacity()));
    if (Pass == PicturePass || Pass == UpperPicturePass)
        DrawPicture(Pass);
    if (Pass == Look.HighlightPass)
        Engine.Canvas.Draw(Sheet, MiniItemFrame::Highlight, BodyBox(), Faded(White, Opacity()));
}

TColor THexButton::Shaded(int Dimming, int Paling) const
{
    constexpr TColor Disabled = 0xFF737984;
    const TColor Color = Hover.Dimmed(LerpColors(Disabled, Look.Color, EnableFade.Eased()), Dimming);
    return Look.PalesWhenSelected ? MixColors(Color, White, SelectFade.Value / Paling) : Color;
}

TMenuHexButton::TMenuHexButton(TEngine& OwnEngine, TMenuSymbol OwnKind, THexLook OwnLook)
    : THexButton(OwnEngine, OwnLook), Kind(OwnKind)
{
    Look.PulseKey = static_cast<int>(OwnKind);
}

void TMenuHexButton::DrawPicture(int Pass)
{
    if (Pass == PicturePass)
        DrawSymbol(Engine.Images.MenuIcons, static_cast<int>(Kind), Hover.Dimmed(White, 2), 0.5f);
}

} // namespace Game
