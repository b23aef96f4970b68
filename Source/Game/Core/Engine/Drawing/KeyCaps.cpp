#include "Game/Core/Engine/Drawing/KeyCaps.h"

namespace Game {

namespace {

constexpr TVec2 SquareCapSize{24, 24};
constexpr TVec2 WideCapSize{34, 20};
constexpr TColor Grey = 0xFF808080;
constexpr TColor KeypadLabel = 0xFFD1CFCA;

/// Where the key's cap lies in the keyboard picture.
TRect CapSource(int VirtualKey)
{
    switch (VirtualKey) {
    case Key::Backspace: return {1, 1, 94, 50};
    case Key::Tab: return {97, 1, 94, 50};
    case Key::Enter: return {1, 65, 94, 50};
    default: return PlainKeyCap;
    }
}

void DrawLabel(TEngine& Engine, int VirtualKey, bool Keypad, TVec2 Centre, float Alpha)
{
    const TColor Color = Keypad ? KeypadLabel : Grey;
    const auto Write = [&](std::string_view Text) {
        Engine.Fonts.Tahoma8.DrawCentred(Engine.Canvas, Text, Centre, {Color, Color}, Alpha, Alpha);
    };
    switch (VirtualKey) {
    case Key::Backspace:
    case Key::Enter: break;
    case Key::Tab: Write("Tab"); break;
    case Key::KeypadPoint:
        // The font's own point is a single pixel.
        Engine.Canvas.Fill(TQuad::Around(Centre + TVec2(0, 2), 3 * Alpha), Faded(Color, Alpha));
        break;
    default: Write(std::to_string(VirtualKey - DigitKey(0, Keypad)));
    }
}

} // namespace

bool HasWideKeyCap(int VirtualKey)
{
    return VirtualKey == Key::Backspace || VirtualKey == Key::Tab || VirtualKey == Key::Enter;
}

void DrawKeyCap(TEngine& Engine, TKeyCapPart Part, int VirtualKey, bool Keypad, TVec2 Centre, float Alpha)
{
    if (Alpha <= 0)
        return;
    const TVec2 Size = (HasWideKeyCap(VirtualKey) ? WideCapSize : SquareCapSize) * Alpha;
    switch (Part) {
    case TKeyCapPart::Shadow:
        Engine.Canvas.DrawPart(Engine.Images.Keyboard, CapSource(VirtualKey), TQuad::Around(Centre, Size + TVec2(2, 2)),
                               Faded(White, Alpha / 4), Blend::Shadow);
        break;
    case TKeyCapPart::Cap:
        Engine.Canvas.DrawPart(Engine.Images.Keyboard, CapSource(VirtualKey), TQuad::Around(Centre, Size),
                               Faded(Keypad ? Grey : White, Alpha));
        break;
    case TKeyCapPart::Label:
        // The middle of a cap's face lies above that of the whole cap.
        DrawLabel(Engine, VirtualKey, Keypad, Centre - TVec2(0, Size.Y / 8), Alpha);
        break;
    }
}

void KeepNumLockOn(TKeyboardState& Keyboard)
{
    if (Keyboard.HasFocus() && !Keyboard.IsNumLockOn())
        Keyboard.SendKeyPress(Key::NumLock);
}

} // namespace Game
