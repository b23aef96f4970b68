#include "Game/Campaign/Menus/Saves/SlotMenu.h"

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Engine/Icons/TextIcon.h"

namespace Game {

namespace {

constexpr int TextPass = 1;

// Draw orders, which also tell the two texts apart.
constexpr int TitleOrder = -100;
constexpr int WarningOrder = -99;
constexpr int ButtonsDrawOrder = 1000;

/// The height on the screen of a row's centre.
float RowLevel(const TFrameState& Frame, float Row)
{
    return 0.525f * Frame.Height() + TSlotIcon::RowSize.Y * (Row - (SaveSlotCount - 1) / 2.0f);
}

} // namespace

TSlotMenu::TSlotMenu(TEngine& OwnEngine, TGameMode Mode, TCampaign& OwnCampaign)
    : TMenuScreen(OwnEngine, Mode, Layer::Report, MenuFade), Campaign(OwnCampaign)
{
    On(Events.EventKeyDown, Priority::Normal, &TSlotMenu::KeyDownEvent);
    On(Events.EventMouseDown, Priority::Normal, &TSlotMenu::MouseDownEvent);
}

void TSlotMenu::BuildSurround(std::string_view TitleKey, TMenuSymbol Action, const TSoundCue& Opening)
{
    Campaign.Saves.Slots.Refresh();
    AddIcon<TTextIcon>(Root, TitleOrder, 0, Engine.Phrases.GetText(TitleKey), Engine.Fonts.ErasBd25,
                       TGradient{0xFFDFFF52, 0xFF32794A}, TextPass);
    constexpr THexLook ButtonLook{.SymbolFadesIn = true};
    AddIcon<TMenuHexButton>(Root, ButtonsDrawOrder, 68, TMenuSymbol::Back, ButtonLook);
    AddIcon<TMenuHexButton>(Root, ButtonsDrawOrder + 1, 76, Action, ButtonLook);
    Engine.Play(Opening);
}

void TSlotMenu::Arrange()
{
    const float Middle = Frame.Centre().X;
    for (TSlotIcon* Row : Root.ChildrenOf<TSlotIcon>())
        Row->Position = Lerp(Frame.At(0.25f, 1), TVec2(Middle, Round(RowLevel(Frame, Row->Slot))), Row->EasedAlpha());

    // On the smallest screens the buttons leave no room under the slots, so a warning stands above them.
    for (TTextIcon* Text : Root.ChildrenOf<TTextIcon>())
        Text->Position = Text->GetDrawOrder() == TitleOrder ? Frame.At(0.5f, 0.1f) : TVec2(Middle, RowLevel(Frame, -1));

    for (TMenuHexButton* Button : Root.ChildrenOf<TMenuHexButton>()) {
        const bool IsBack = Button->Kind == TMenuSymbol::Back;
        Button->Position = Round(Frame.At(0.5f, 0.95f) + TVec2(IsBack ? -30 : 30, -15));
        if (!Fade.IsClosing())
            Button->Enabled = IsBack || ChosenRow();
    }
}

TSlotIcon* TSlotMenu::ChosenRow()
{
    return FindOpenIcon<TSlotIcon>(Root, [](const TSlotIcon& Row) { return Row.Chosen; });
}

void TSlotMenu::ClickRow(TSlotIcon& Row)
{
    if (Row.Chosen)
        return;
    Engine.Play(Cue::Choose);
    for (TSlotIcon* Each : OpenIcons<TSlotIcon>(Root))
        Each->Chosen = Each == &Row;
}

void TSlotMenu::CloseMenu()
{
    CloseIconsInTurn(Root, 0);
    Fade.Close();
}

void TSlotMenu::ShowWarning(std::string_view Key)
{
    if (auto* Last =
            FindOpenIcon<TTextIcon>(Root, [](const auto& Text) { return Text.GetDrawOrder() == WarningOrder; }))
        Last->Kill();
    AddIcon<TTextIcon>(Root, WarningOrder, 0, Engine.Phrases.GetText(Key), Engine.Fonts.ErasBk15,
                       TGradient{0xFFFFD9B8, 0xFFFF7B5A}, TextPass);
}

void TSlotMenu::KeyDownEvent(TKeyDown Press)
{
    if (Press.Key == Key::Escape && !Fade.IsClosing())
        Dismiss();
}

void TSlotMenu::MouseDownEvent(TMouseButton Button)
{
    if (Fade.IsClosing())
        return;

    if (Button == TMouseButton::Right && IsFullyShown()) {
        Dismiss();
    } else if (auto* Row = HoveredIcon<TSlotIcon>(Root); Row && Button == TMouseButton::Left) {
        ClickRow(*Row);
    } else if (const auto* Pressed = HoveredIcon<TMenuHexButton>(Root); Pressed && PressesButtons(Button)) {
        Engine.Play(Cue::Choose);
        if (TSlotIcon* Chosen = ChosenRow(); Chosen && Pressed->Kind != TMenuSymbol::Back)
            Confirm(*Chosen);
        else
            CloseMenu();
    }
}

void TSlotMenu::Dismiss()
{
    Engine.Play(Cue::Dismiss);
    CloseMenu();
}

} // namespace Game
