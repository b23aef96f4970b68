#include "Game/Campaign/World/HintScripts.h"

#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

namespace {

struct THintKeys {
    std::string_view Title;
    std::string_view Description;
};

/// In the order of `TMinimapItem`. What the last item does is left for players to find out.
constexpr THintKeys HintKeys[] = {
    {"MiniBomb", "MiniBombDesc"},           {"MiniTornado", "MiniTornadoDesc"}, {"MiniTreasure", "MiniTreasureDesc"},
    {"MiniSpellbook", "MiniSpellbookDesc"}, {"MiniLife", "MiniLifeDesc"},       {"MiniSlot", "MiniSlotDesc"},
    {"MiniRefill", "MiniRefillDesc"},       {"MiniEnchant", "MiniEnchantDesc"}, {"MiniFastStart", "MiniFastStartDesc"},
};

constexpr TFramedColors BarColors{{{0xC0BDC8D5, 0xC093A4B9}, {0x20D6DDE5, 0x20C3CCD8}}, {0x80BDC8D5, 0x8046586E}};
constexpr TPanelColors PageColors{{0xE0BDC8D5, 0xE093A4B9}, {0x30D6DDE5, 0x30C3CCD8}};
constexpr int BarHeight = 30;
constexpr int ScreenMargin = 8;
constexpr TBox PageFromBar{8, -78, 440, 100};

} // namespace

bool THintDescIcon::HasHint(TMinimapItem Item)
{
    return IsIndexOf(Item, HintKeys);
}

THintDescIcon::THintDescIcon(TEngine& OwnEngine, TMinimapItem OwnItem)
    : TCustomHintIcon(OwnEngine), Item(OwnItem), Title(Engine.Phrases.GetText(HintKeys[Item].Title)),
      Description(Engine.Phrases.GetText(HintKeys[Item].Description))
{}

TBox THintDescIcon::Bar() const
{
    const TPoint Size{Round(Engine.Fonts.ErasBk15.Width(Title)) + 480, BarHeight};
    const TPoint Lowest{ScreenMargin, ScreenMargin - Round(PageFromBar.TopLeft.Y)};
    const TPoint Highest = Engine.Frame.ScreenSize - Size - TPoint{ScreenMargin, ScreenMargin};

    // Above the cursor where there is room, else below it.
    const int Above = Round(Position.Y - 46);
    const int Top = Above < Lowest.Y ? Round(Position.Y + 92) : Above;
    const int Left = Round(Position.X - Size.X / 2.0f);
    return {std::max(std::min(Left, Highest.X), Lowest.X), std::max(std::min(Top, Highest.Y), Lowest.Y), Size.X,
            Size.Y};
}

void THintDescIcon::Render(int Pass)
{
    if (EasedAlpha() < 0.001f)
        return;

    const TBox TitleBar = Bar();
    const TBox Page = PageFromBar.Moved(TitleBar.TopLeft);
    if (Pass == PanelPass)
        DrawPanels(TitleBar, Page);
    else
        DrawTexts(TitleBar, Page);
}

void THintDescIcon::DrawPanels(const TBox& TitleBar, const TBox& Page)
{
    DrawFramedPanel(Engine, TitleBar, BarColors, PanelPulse(Engine.Frame) * EasedAlpha());
    DrawPatternPanel(Engine, Page, PageColors, 0.9f * EasedAlpha());
    Engine.Canvas.Outline(Page, Faded(PageColors.Fill.Top, EasedAlpha()));
}

void THintDescIcon::DrawTexts(const TBox& TitleBar, const TBox& Page)
{
    Engine.Fonts.ErasBk15.Draw(Engine.Canvas, Title, TitleBar.TopLeft + TVec2(464, 1), {White, 0xFFBEC8FF},
                               EasedAlpha());

    const TClipScope Clip(Engine.Canvas, TBox::Around(Page.Centre(), Page.Size - TVec2(4, 4)));
    const auto DrawDescription = [&](TVec2 Offset, TGradient Colors) {
        Engine.Fonts.ErasBk12.DrawInBox(Engine.Canvas, Description, TBox::Around(Page.Centre() + Offset, TextSize),
                                        Colors, 0.8f * EasedAlpha(), TextStyle);
    };
    // The small font's own outline is too faint to lift light letters off a pale page.
    DrawDescription({1, 1}, {Black, Black});
    DrawDescription({0, 0}, {White, 0xFFD5DCFF});
}

} // namespace Game
