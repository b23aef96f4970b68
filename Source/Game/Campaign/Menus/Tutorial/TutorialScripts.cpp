#include "Game/Campaign/Menus/Tutorial/TutorialScripts.h"

#include "Base/Text.h"
#include "Game/Core/Engine/Drawing/KeyCaps.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

namespace {

constexpr TGradient TextColors{0xFFE8F0F5, 0xFFB2CEEF};
constexpr TGradient Hatching{0x17BFD2EF, 0x17A1B6D8};

struct TRewardLine {
    TImage TGameImages::*Image;
    int Pattern;
    std::string_view Key;
};

constexpr TRewardLine RewardLines[] = {
    {&TGameImages::MiniItems, 5, "TutRewardBook"},   {&TGameImages::TurnItems, 0, "TutRewardMoves"},
    {&TGameImages::MiniItems, 6, "TutRewardLife"},   {&TGameImages::MiniItems, 7, "TutRewardSlot"},
    {&TGameImages::MiniItems, 8, "TutRewardRefill"},
};

} // namespace

TTutorialMessage::TTutorialMessage(TEngine& OwnEngine, int OwnPageId, std::string_view TitleKey,
                                   std::string_view TextKey)
    : TFadingIcon(OwnEngine), PageId(OwnPageId), Title(Engine.Phrases.GetText(TitleKey)),
      Text(ConvertLineBreaks(Engine.Phrases.GetText(TextKey)))
{}

void TTutorialMessage::Render(int Pass)
{
    static constexpr void (TTutorialMessage::*Parts[PassCount])() = {
        &TTutorialMessage::DimScreen, &TTutorialMessage::DrawTitleBar, &TTutorialMessage::DrawTextBox,
        &TTutorialMessage::DrawBottomBar};
    if (EasedAlpha() >= 0.001f)
        (this->*Parts[Pass])();
}

void TTutorialMessage::DimScreen()
{
    if (Engine.Settings.ProviderKind == TProviderKind::Software)
        Engine.Canvas.Fill(Engine.Frame.Screen(), Faded(Black, 0.4f * EasedAlpha()));
    else
        DrawScanlines(Engine, Round(0.5f * EasedAlpha() * 255));
}

void TTutorialMessage::DrawTitleBar()
{
    const float Shown = EasedAlpha();
    const TVec2 Centre = Engine.Frame.At(0.5f, 0.3f) - TVec2(0, 120);
    DrawBand(Engine, Centre.Y - 20 * Shown, 40 * Shown,
             {.Panel = {{0x80BFD2EF, 0x80A1B6D8}, Hatching}, .BottomLine = 0x40000000}, Shown);
    DrawRule(Engine, Centre.Y - 21 * Shown, 0xA0F0F5FB, Shown);
    Engine.Fonts.ErasBd25.DrawCentred(Engine.Canvas, Title, Centre, {0xFFD6E3F2, 0xFFA7B8E4}, Shown, Shown);

    const TBox Cap = TBox::Around({30, Centre.Y - 2}, TVec2(30, 30) * Shown);
    Engine.Canvas.DrawPart(Engine.Images.Keyboard, PlainKeyCap, DropShadowBox(Cap), Faded(White, Shown / 4),
                           Blend::Shadow);
    Engine.Canvas.DrawPart(Engine.Images.Keyboard, PlainKeyCap, Cap, Faded(0xFFDAE2F8, Shown));
    Engine.Fonts.Tahoma8.DrawCentred(Engine.Canvas, "F1", Cap.Centre() - TVec2(0, 7 * Shown), {0xFF4B5D79, 0xFF4B5D79},
                                     Shown, Shown);
}

void TTutorialMessage::DrawTextBox()
{
    const float Shown = EasedAlpha();
    const TBox Box = TBox::Around(Engine.Frame.Centre(), TVec2(700, 380) * Shown);
    DrawPatternPanel(Engine, Box, {{0xD06B7393, 0xD0555C76}, Hatching}, Shown);
    Engine.Canvas.Outline(Box, Faded(0x50F0F5FB, Shown));
    if (Box.Size.Y < 4)
        return;

    const TClipScope Inside(Engine.Canvas, TBox::Around(Box.Centre(), Box.Size - TVec2(4, 4)));
    Engine.Fonts.ErasBk15.DrawInBox(Engine.Canvas, Text, TBox::Around(Box.Centre(), Box.Size - TVec2(16, 12) * Shown),
                                    TextColors, Shown,
                                    {.Indent = 12 * Shown, .Gap = 4 * Shown, .Scale = Shown, .LineSpacing = 0});
    DrawExtras(Box.TopLeft);
}

void TTutorialMessage::DrawBottomBar()
{
    const float Shown = EasedAlpha();
    const TVec2 Centre = Engine.Frame.At(0.5f, 0.7f) + TVec2(0, 120);
    DrawBand(Engine, Centre.Y - 15 * Shown, 30 * Shown, {{{0xD0A5A5A5, 0xD07B7B7B}, {0x20E6E6E6, 0x20D0D0D0}}}, Shown);
    DrawRule(Engine, Centre.Y - 16 * Shown, 0xE0CBCBCB, Shown);
    DrawRule(Engine, Centre.Y + 15 * Shown - 1, 0x80000000, Shown);
    Engine.Fonts.ErasBk15.DrawCentred(Engine.Canvas, Engine.Phrases.GetText("PressSpaceOrF1"), Centre - TVec2(0, 1),
                                      {0xFFF5F3F8, 0xFFCECAD3}, Shown, Shown);
}

void TRewardsMessage::DrawExtras(TVec2 BoxTopLeft)
{
    const float Shown = EasedAlpha();
    for (TVec2 Line = BoxTopLeft; const TRewardLine& Reward : RewardLines) {
        DrawShadowed(Engine, Engine.Images.*Reward.Image, Reward.Pattern,
                     TBox::Around(Line + TVec2(70, 162) * Shown, TVec2(40, 45) * Shown), Shown);
        Engine.Fonts.ErasBk15.Draw(Engine.Canvas, Engine.Phrases.GetText(Reward.Key), Line + TVec2(92, 150) * Shown,
                                   TextColors, Shown, Shown);
        Line.Y += 42 * Shown;
    }
}

} // namespace Game
