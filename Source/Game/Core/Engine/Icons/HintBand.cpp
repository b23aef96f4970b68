#include "Game/Core/Engine/Icons/HintBand.h"

#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

namespace {

constexpr int BandPass = 3;
constexpr int TextPass = 4;
constexpr TBandColors HintBand{{{0x80C0C4CB, 0x8072798A}, {0x10CFD2D7, 0x109197A4}}, 0x40C0C4CB};

} // namespace

void THintIcon::Render(int Pass)
{
    const TFrameState& Frame = Engine.Frame;
    const float Height = 24 * EasedAlpha();
    if (Pass == BandPass)
        DrawBottomBand(Engine, Height, HintBand, EasedAlpha());
    if (Pass == TextPass) {
        const bool Fits = Engine.Fonts.ErasBk15.Width(Text) <= Frame.Width() - 64;
        const TFont& Font = Fits ? Engine.Fonts.ErasBk15 : Engine.Fonts.ErasBk12;
        Font.DrawCentred(Engine.Canvas, Text, {Frame.Width() / 2, Frame.Height() + 1 - Height / 2},
                         {0xFFF2F3F4, 0xFFA0A4B1}, 1, EasedAlpha());
    }
}

void ShowHint(TScriptObject& Root, const std::string& Text)
{
    constexpr int AboveAllIcons = 100000;
    const THintIcon* Open = FindOpenIcon<THintIcon>(Root);
    if (Open && Open->Text == Text)
        return;
    CloseIcons<THintIcon>(Root);
    if (!Text.empty())
        AddIcon<THintIcon>(Root, AboveAllIcons, 0, Text);
}

} // namespace Game
