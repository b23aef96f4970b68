#include "Game/Core/Combat/Pickers/PickerIcon.h"

#include "Game/Core/Combat/Panels/SpellDrawing.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

constexpr float NormalFadeStep = 0.04f;
constexpr float CastFadeStep = 0.02f;
constexpr float CastSize = 840;

enum TPass { HaloPass, ShadowPass, PicturePass };

/// The patterns of "keybcolor.image".
namespace PickerFrame {
enum : int { Jewel, JewelSetting, Spells, Hide, Turn, NextPage };
}

} // namespace

TPickerIcon::TPickerIcon(TEngine& OwnEngine, const TCombat& OwnCombat, const TPickerLook& OwnLook, TPickerItem OwnItem)
    : TFadingIcon(OwnEngine), Item(OwnItem), Look(OwnLook), Combat(OwnCombat)
{
    FadeStep = NormalFadeStep;
}

void TPickerIcon::MarkReplaced()
{
    FadeStep = 2 * NormalFadeStep;
}

void TPickerIcon::CastClose()
{
    Cast = true;
    FadeStep = CastFadeStep;
    Close();
}

void TPickerIcon::Animate()
{
    // Until its delay has run out an icon stays as it is, so that one that is about to fade out does not
    // swell under the cursor nor chime.
    if (Delay > 0)
        return;
    if (Alpha > 0 && !Cast)
        FadeStep = NormalFadeStep;
    Size = Lerp(EasedAlpha() * Lerp(Look.RestSize, Look.FocusSize, FollowAttention()), CastSize, Flight());
    if (Item.Action == TPickerAction::Spell)
        CastableFade.Follow(Cast || Combat.Manager.IsCastable(Item.SpellIndex), 8, 8);

    if (HasFocus() && !WasFocused)
        Engine.Play(Cue::Hover);
    WasFocused = HasFocus();
}

void TPickerIcon::Render(int Pass)
{
    if (Alpha <= 0)
        return;
    const float Swelling = Clamp01((Size - Look.RestSize) / (Look.FocusSize - Look.RestSize));
    switch (Pass) {
    case HaloPass: DrawHalo(Engine, Position, Size, IconHaloColor(Swelling), EasedAlpha()); break;
    case ShadowPass: DrawRoundShadow(Engine, Position, Size, EasedAlpha()); break;
    case PicturePass: DrawPicture(); break;
    }
}

void TPickerIcon::DrawPicture()
{
    const TImage& Sheet = Engine.Images.KeybColor;
    switch (Item.Action) {
    case TPickerAction::Color:
        DrawFrame(Sheet, PickerFrame::Jewel, TerritoryColor(Item.Place));
        DrawFrame(Sheet, PickerFrame::JewelSetting);
        break;
    case TPickerAction::Spell: DrawSpell(); break;
    case TPickerAction::NextPage: DrawFrame(Sheet, PickerFrame::NextPage); break;
    case TPickerAction::OpenSpells: DrawFrame(Sheet, PickerFrame::Spells); break;
    case TPickerAction::Back: DrawFrame(Engine.Images.SpellIcons, SpellFrame::BackToColors); break;
    case TPickerAction::Hide: DrawFrame(Sheet, PickerFrame::Hide); break;
    case TPickerAction::Turn: DrawFrame(Sheet, PickerFrame::Turn); break;
    }
}

void TPickerIcon::DrawSpell()
{
    const int Icon = Combat.Book.Spells.GetSpell(Item.SpellIndex)->Icon;
    const float Castable = CastableFade.Eased();
    DrawFrame(Engine.Images.SpellIcons, Icon, Faded(White, Castable));
    if (!CastableFade.IsFull())
        DrawGreyedSpell(Engine, Icon, TQuad::Around(Position, Size), (1 - Castable) * EasedAlpha());
}

void TPickerIcon::DrawFrame(const TImage& Image, int Pattern, TColor Color)
{
    Engine.Canvas.Draw(Image, Pattern, TQuad::Around(Position, Size), Faded(Color, EasedAlpha()));
}

} // namespace Game
