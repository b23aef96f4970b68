#include "Game/Core/Combat/Panels/ActiveWizardScripts.h"

#include "Game/Core/Combat/Panels/SpellDrawing.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Rules/Combat.h"
#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Painting/BoardImages.h"

namespace Game {

namespace {

constexpr TFramedColors BoxColors{{{0xFF4A3620, 0xFF261A0E}, {0x14E3D0AF, 0x0CC9A667}}, {0xE0E3D0AF, 0xE0C0954A}};
constexpr float BoxOpacity = 0.8f;
constexpr TGradient SpellTextColors{0xFFFFDF90, 0xFFF98300};
constexpr TGradient LabelColors{0xFFFFF2D3, 0xFFFF9B1D};
constexpr TVec2 TextInset{8, 2};
constexpr TVec2 GemSize{20, 23};

struct TClassLook {
    std::string_view Phrase;
    TGradient Colors;
};

const TClassLook& LookOf(TSpellClass Class)
{
    static constexpr TClassLook Looks[] = {
        {"CommonSpell", {0xFFEAFF8C, 0xFFA1E525}},
        {"UncommonSpell", {White, 0xFFE99000}},
        {"RareSpell", {0xFFFFEDB5, 0xFFFF0000}},
    };
    return Looks[static_cast<int>(Class)];
}

/// In the order of `TActionHint`.
constexpr std::string_view ActionPhrases[] = {"SwitchMagicMenu", "HideMenuBehind", "MoveMenuAround", "SwitchColorMenu"};

} // namespace

std::vector<TMagicColor> ListGems(const TMagicCounts& Counts)
{
    std::vector<TMagicColor> Gems;
    for (const TMagicColor Color : MagicColors)
        Gems.insert(Gems.end(), std::max(Counts[Color], 0), Color);
    return Gems;
}

TActiveWizardSpellDescIcon::TActiveWizardSpellDescIcon(TEngine& OwnEngine, const TCombat& Combat, int SpellIndex)
    : TActiveWizardCustomIcon(OwnEngine), Subject(SpellIndex), Spell(*Combat.Book.Spells.GetSpell(SpellIndex)),
      ClassName(Engine.Phrases.GetText(LookOf(Spell.Class).Phrase)), CostLabel(Engine.Phrases.GetText("CostTwoDot"))
{
    const TGamePlayer& Player = Combat.Players.GetCurrentPlayer();
    Usage = Engine.Phrases.Format("UsageXofY", Player.Magic.GetSpellUses(SpellIndex),
                                  SpellCharges(Combat.Book, SpellIndex, Combat.WizardOf(Player)));
    TMagicCounts Counts;
    for (const TMagicColor Color : MagicColors)
        Counts[Color] = EffectiveSpellCost(Combat, SpellIndex, Color);
    Cost = ListGems(Counts);
}

TDescriptionArea TActiveWizardSpellDescIcon::TextArea() const
{
    return WizardPanelDescription.Narrowed(Width - (WidestText - WizardPanelDescription.Size.X));
}

TBox TActiveWizardSpellDescIcon::TitleBox() const
{
    return {Position, {Engine.Fonts.ErasBk18.Width(Spell.Text) + Engine.Fonts.ErasBk15.Width(ClassName) + 32, 36}};
}

TBox TActiveWizardSpellDescIcon::CostBox() const
{
    return {Position + TVec2(0, 40), {GemSize.X * CountOf(Cost) + Engine.Fonts.ErasBk15.Width(CostLabel) + 24, 32}};
}

TBox TActiveWizardSpellDescIcon::UsageBox() const
{
    return {CostBox().TopLeft + TVec2(CostBox().Size.X + 3, 0), {Engine.Fonts.ErasBk15.Width(Usage) + 16, 32}};
}

void TActiveWizardSpellDescIcon::DrawBoxes()
{
    for (const TBox& Box : {TitleBox(), CostBox(), UsageBox(), TextBox()})
        DrawFramedPanel(Engine, Box, BoxColors, BoxOpacity * EasedAlpha());
}

void TActiveWizardSpellDescIcon::DrawContents()
{
    const TGameFonts& Fonts = Engine.Fonts;
    const float Shown = EasedAlpha();
    const TVec2 TitleEnd = TitleBox().TopLeft + TVec2(TitleBox().Size.X - TextInset.X, TitleBox().Size.Y / 2);
    Fonts.ErasBk18.Draw(Engine.Canvas, Spell.Text, Position + TextInset, SpellTextColors, Shown);
    Fonts.ErasBk15.DrawAligned(Engine.Canvas, ClassName, TitleEnd, {1, 0.5f}, LookOf(Spell.Class).Colors, Shown);
    DrawCost();
    Fonts.ErasBk15.Draw(Engine.Canvas, Usage, UsageBox().TopLeft + TextInset, {0xFFF5F2D9, 0xFFDCD580}, Shown);
    TextArea().Draw(Engine, Spell.Desc, TextBox().TopLeft + TVec2(7, 2), SpellTextColors, 0.8f * Shown);
}

void TActiveWizardSpellDescIcon::DrawCost()
{
    const TFont& Font = Engine.Fonts.ErasBk15;
    const TVec2 LabelAt = CostBox().TopLeft + TextInset;
    Font.Draw(Engine.Canvas, CostLabel, LabelAt, LabelColors, EasedAlpha());

    TBox Gem{Round(LabelAt + TVec2(Font.Width(CostLabel) + 6, 2)), GemSize};
    for (const TMagicColor Color : Cost) {
        DrawShadowed(Engine, Engine.Images.Crystals, CrystalFrame::FirstGem + static_cast<int>(Color), Gem,
                     EasedAlpha());
        Gem = Gem.Moved({GemSize.X, 0});
    }
}

void TActionDescIcon::DrawBoxes()
{
    DrawBand(Engine, Band().TopLeft.Y, Band().Size.Y, {BoxColors.Panel, BoxColors.Edges.Top, BoxColors.Edges.Bottom},
             BoxOpacity * EasedAlpha());
}

void TActionDescIcon::DrawContents()
{
    Engine.Fonts.ErasBk15.DrawCentred(Engine.Canvas, Engine.Phrases.GetText(ActionPhrases[static_cast<int>(Subject)]),
                                      Band().Centre(), LabelColors, EasedAlpha());
}

} // namespace Game
