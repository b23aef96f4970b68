#include "Game/Core/Combat/Panels/EnchantScripts.h"

#include "Game/Core/Combat/Board/OriginLook.h"
#include "Game/Core/Combat/Panels/SpellDrawing.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

constexpr TColor GlowColor = 0xFFFFD16B;
constexpr TColor MixedSpellColor = 0xFFD1DF95;

constexpr TPoint HexagonOffset{0, 36};
constexpr TPoint HexagonCorners[] = {{-1, -18}, {15, -10}, {15, 9}, {0, 17}, {-16, 9}, {-16, -9}};

} // namespace

TEnchantIcon::TEnchantIcon(TEngine& OwnEngine, const TCombat& OwnCombat, const TEnchantment& OwnEntry)
    : TFadingIcon(OwnEngine), Entry(OwnEntry), Spell(*OwnCombat.Book.Spells.GetSpell(OwnEntry.Spell)), Combat(OwnCombat)
{}

bool TEnchantIcon::StandsFor(const TEnchantment& Other) const
{
    return Entry.Kind == Other.Kind && Entry.Caster == Other.Caster && Entry.Seed == Other.Seed;
}

bool TEnchantIcon::HitTest() const
{
    return Distance(Engine.Frame.CursorPos, DiscCentre()) < Size / 2 * EasedAlpha()
           || IsCursorInside(HexagonCorners, -HexagonOffset, EasedAlpha());
}

TBox TEnchantIcon::HexagonBox() const
{
    return TBox::Around(Position + TVec2(HexagonOffset) * EasedAlpha(), TVec2(42, 42) * EasedAlpha());
}

TColor TEnchantIcon::SpellColor() const
{
    const std::vector<TMagicColor> Colors = CostliestColors(Spell.Cost);
    if (Colors.empty())
        return FreeSpellColor;
    if (Colors.size() > 1)
        return MixedSpellColor;
    return MixColors(TerritoryColor(GemCellColor(Colors.front())), MixedSpellColor, 128);
}

TColor TEnchantIcon::Lit(TColor Color) const
{
    return MixColors(Color, GlowColor, HoverGlow.Value);
}

void TEnchantIcon::Render(int Pass)
{
    enum TPass { Shadow, Disc, SpellPicture, HexagonFill, PortraitShadow, Portrait };
    const float Shown = EasedAlpha();
    const TGamePlayer& Caster = Combat.Players[Entry.Caster];
    const TWizard* Wizard = Combat.WizardOf(Caster);
    switch (Pass) {
    case Shadow: DrawRoundShadow(Engine, DiscCentre(), Size * Shown, Shown); break;
    case Disc: DrawHalo(Engine, DiscCentre(), Size * Shown, Lit(SpellColor()), Shown); break;
    case SpellPicture: DrawSpell(); break;
    case HexagonFill: DrawHexagon(MarkerFrame::Base, Lit(OriginTint(Combat, Caster, 128))); break;
    case PortraitShadow:
        if (Wizard)
            DrawShadow(Engine, Engine.Images.HexPeople, MarkerFrame::FirstPortrait + Wizard->Icon,
                       TBox::Around(HexagonBox().Centre(), HexagonBox().Size + TVec2(2, 2)), Shown / 2);
        break;
    case Portrait:
        if (Wizard)
            DrawHexagon(MarkerFrame::FirstPortrait + Wizard->Icon, White);
        DrawHexagon(MarkerFrame::Glass, Lit(White));
        DrawHexagon(MarkerFrame::Rim, SpellColor());
        if (!HoverGlow.IsZero())
            DrawHexagon(MarkerFrame::Rim, AtAlpha(GlowColor, HoverGlow.Value));
        break;
    }
}

void TEnchantIcon::DrawSpell()
{
    const TQuad Quad = TQuad::Around(DiscCentre(), Size * EasedAlpha());
    Engine.Canvas.Draw(Engine.Images.SpellIcons, Spell.Icon, Quad, Faded(White, EasedAlpha()));
    if (!HoverGlow.IsZero())
        Engine.Canvas.Draw(Engine.Images.SpellIcons, Spell.Icon, Quad,
                           Faded(GlowColor, EasedAlpha() * HoverGlow.Fraction() / 3), Blend::Additive);
}

void TEnchantIcon::DrawHexagon(int Pattern, TColor Color)
{
    Engine.Canvas.Draw(Engine.Images.HexPeople, Pattern, HexagonBox(), Faded(Color, EasedAlpha()));
}

void TEnchantSpellDescIcon::Render(int Pass)
{
    enum TPass { Panels, Texts, TurnMarkers, StrengthMarkers };
    constexpr int ScreenMargin = 8;
    constexpr int TurnFrame = 0;

    const TFont& NameFont = Engine.Fonts.ErasBk15;
    const int Width = Round(NameFont.Width(Spell.Text)) + 480;
    const int Left =
        std::max(std::min(Round(Position.X) - Width / 2, Engine.Frame.Width() - Width - ScreenMargin), ScreenMargin);
    const int Right = Left + Width;
    const int Y = Round(Position.Y);
    switch (Pass) {
    case Panels: DrawPanels({Left, Y + 130, Width, 50}, {Left + 8, Y + 72, 440, 100}); break;
    case Texts:
        NameFont.Draw(Engine.Canvas, Spell.Text, {Left + 464, Y + 130}, {0xFFFFF5CC, 0xFFFFAC4B}, EasedAlpha());
        EnchantPanelDescription.Draw(Engine, Spell.Desc, {Left + 16, Y + 78}, {0xFF301A04, 0xFF180C00},
                                     0.8f * EasedAlpha());
        break;
    case TurnMarkers: DrawMarkers(Engine.Images.TurnItems, TurnFrame, Turns, {Right - 36, Y + 152, 28, 28}); break;
    case StrengthMarkers:
        DrawMarkers(Engine.Images.SpellIcons, SpellFrame::Strength, Strength, {Right - 30, Y + 156, 20, 20});
        break;
    }
}

void TEnchantSpellDescIcon::DrawPanels(const TBox& Band, const TBox& TextPanel)
{
    constexpr TFramedColors Paper{{{0xFFF4E8D7, 0xFFE6C9A2}, {0x80F8F0E6, 0x80F8F0E6}}, {0xE0C0954A, 0xE0735728}};
    DrawParchment(Engine, Band, PanelPulse(Engine.Frame) * EasedAlpha());
    const TVec2 FieldCorner(TextPanel.BottomRight().X + 8, Band.TopLeft.Y + 2);
    DrawInlay(Engine, {FieldCorner, Band.BottomRight() - TVec2(3, 2) - FieldCorner}, EasedAlpha());
    DrawFramedPanel(Engine, TextPanel, Paper, 0.9f * EasedAlpha());
}

void TEnchantSpellDescIcon::DrawMarkers(const TImage& Image, int Pattern, int Count, TBox First)
{
    for (int Index = 0; Index < Count; ++Index)
        Engine.Canvas.Draw(Image, Pattern, First.Moved({-20 * Index, 0}), Faded(White, 0.75f * EasedAlpha()));
}

} // namespace Game
