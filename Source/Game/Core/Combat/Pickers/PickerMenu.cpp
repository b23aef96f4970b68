#include "Game/Core/Combat/Pickers/PickerMenu.h"

#include "Base/Lists.h"
#include "Game/Core/Combat/Panels/ActiveWizardMenu.h"
#include "Game/Core/Combat/Panels/EnchantMenu.h"
#include "Game/Core/Engine/Drawing/KeyCaps.h"
#include "Game/Core/Engine/Drawing/Panels.h"
#include "Game/Core/Rules/Combat.h"

namespace Game {

namespace {

constexpr TSoundCue ClickCue{TSample::MenuOpen, 22000, 2000, 0.25f};

std::optional<TActionHint> HintOf(TPickerAction Action)
{
    switch (Action) {
    case TPickerAction::OpenSpells: return TActionHint::Spells;
    case TPickerAction::Hide: return TActionHint::Hide;
    case TPickerAction::Turn: return TActionHint::Turn;
    case TPickerAction::Back: return TActionHint::Colors;
    default: return std::nullopt;
    }
}

} // namespace

TPickerMenu::TPickerMenu(const TPickerContext& Context, TPicker OwnKind, const TPickerLook& OwnLook)
    : TGameScreen(Context.Engine, {ModeCombat}), Combat(Context.Combat), Look(OwnLook), Kind(OwnKind),
      EnchantMenu(Context.EnchantMenu), ActiveWizardMenu(Context.ActiveWizardMenu)
{
    On(Events.EventRender, PicksSpells() ? Layer::MagicPicker : Layer::ColorPicker, &TPickerMenu::RenderEvent);
    Always(Events.EventProcess, Priority::Normal, &TPickerMenu::ProcessEvent);
}

void TPickerMenu::PairWith(TPickerMenu& ColorMenu)
{
    Partner = &ColorMenu;
    ColorMenu.Partner = this;
}

TGamePlayer& TPickerMenu::Player() const
{
    return Combat.Players.GetCurrentPlayer();
}

bool TPickerMenu::IsChoiceAwaited() const
{
    return IsActive() && Combat.Manager.AwaitingHuman && !Combat.Manager.SkipMode;
}

bool TPickerMenu::OpensForCurrentPlayer() const
{
    return (Kind == TPicker::MouseColor && Combat.Players.IsCurrentMouseHuman())
           || (Kind == TPicker::KeyboardColor && Combat.Players.IsCurrentKeyboardHuman());
}

bool TPickerMenu::IsInTransition() const
{
    return std::ranges::any_of(Root.ChildrenOf<TPickerIcon>(),
                               [](const TPickerIcon* Icon) { return Icon->IsClosing() || Icon->Alpha < 1; });
}

TPickerIcon* TPickerMenu::FocusedIcon()
{
    const std::vector<TPickerIcon*> Shown = Icons();
    const auto Topmost = std::ranges::find_if(Shown.rbegin(), Shown.rend(), &TPickerIcon::HasFocus);
    return Topmost == Shown.rend() ? nullptr : *Topmost;
}

void TPickerMenu::ProcessEvent()
{
    if (IsOpen() && !IsChoiceAwaited())
        Abandon();
    if (!IsActive()) {
        Forget();
        return;
    }

    if (Frame.ActivePicker == TPicker::None && IsChoiceAwaited() && OpensForCurrentPlayer())
        Open(Player().PickerRingPosition);
    if (PicksSpells() && IsOpen() && !Hidden)
        EnchantMenu.ShowFor(0.5f);
    HiddenFade.Follow(Hidden, 16, 16);
    Ring.Update();
    Root.UpdateTree();
}

void TPickerMenu::Open(int RingPosition)
{
    Frame.ActivePicker = Kind;
    Ring.SetRingPosition(RingPosition);
}

void TPickerMenu::Abandon()
{
    CloseAll();
    OfferColorOf(nullptr);
    Frame.ActivePicker = TPicker::None;

    // A closed picker hears no input, so nothing could take its band away again.
    Hidden = Frame.PickerHidden = false;
}

void TPickerMenu::Forget()
{
    Root.Clear();
    HiddenFade = {};
}

void TPickerMenu::RenderEvent()
{
    if (IsOpen() && IsChoiceAwaited() && !Hidden)
        BuildRing();
    Ring.Layout(Root.DrawnChildrenOf<TPickerIcon>(), Look, Frame);
    if (!HiddenFade.IsZero())
        DrawHiddenBand();
    Root.RenderPasses(TPickerIcon::PassCount + KeyCapPartCount);
    if (IsOpen())
        WhileOpen();
}

void TPickerMenu::WhileOpen()
{
    const TPickerIcon* Focused = FocusedIcon();
    OfferColorOf(Focused);
    Frame.PickerHidden = Hidden;

    const bool Explained = Focused && HiddenFade.IsZero() && !IsInTransition();
    ActiveWizardMenu.HoveredSpell = Explained ? Focused->Item.SpellIndex : -1;
    ActiveWizardMenu.HoveredAction = Explained ? HintOf(Focused->Item.Action) : std::nullopt;
}

void TPickerMenu::OfferColorOf(const TPickerIcon* Icon)
{
    Combat.Manager.OfferedColor = Icon && Icon->Item.Action == TPickerAction::Color ? Icon->Item.Place : NoColor;
}

void TPickerMenu::DrawHiddenBand()
{
    constexpr int Height = 30;
    DrawBottomBand(Engine, Height, NoticeBand, HiddenFade.Eased());
    Engine.Fonts.ErasBk15.DrawCentred(Canvas, Engine.Phrases.GetText(HiddenPhrase()),
                                      {Frame.Width() / 2, Frame.Height() - 14}, {White, 0xFFA0A0A0},
                                      HiddenFade.Eased());
}

std::vector<TPickerItem> TPickerMenu::ColorItems() const
{
    std::vector<TPickerItem> Items;
    for (const TCellColor Color : Player().ColorsWithGain([](int Gain) { return Gain > 0; }))
        Items.push_back({TPickerAction::Color, Color});
    AppendActions(Items, CellColorCount);
    return Items;
}

void TPickerMenu::AppendActions(std::vector<TPickerItem>& Items, int Place) const
{
    const TPickerAction Switch = PicksSpells() ? TPickerAction::Back : TPickerAction::OpenSpells;
    for (const TPickerAction Action : {Switch, TPickerAction::Hide, TPickerAction::Turn})
        Items.push_back({Action, Place++});
}

void TPickerMenu::BuildRing()
{
    // An icon that is wanted again while it is closing comes back only once it has gone.
    std::vector<TPickerItem> Missing = WantedItems();
    std::vector<int> Vacated;
    for (TPickerIcon* Icon : Root.ChildrenOf<TPickerIcon>()) {
        if (std::erase(Missing, Icon->Item) == 0) {
            Icon->Close();
            Vacated.push_back(Icon->Item.Place);
        }
    }

    for (int Delay = 0; const TPickerItem& Item : Missing) {
        TPickerIcon& Icon = AddItemIcon(Item);
        Icon.SetDrawOrder(1000 + 10 * Item.Place + Engine.Random(10));
        Icon.Delay = Delay;
        const bool Replaces = Contains(Vacated, Item.Place);
        if (Replaces)
            Icon.MarkReplaced();
        Delay += Replaces ? 1 : 3;
    }
}

void TPickerMenu::CloseAll()
{
    constexpr double SecondsApart = 0.03;
    for (int Index = 0; TPickerIcon * Icon : Icons()) {
        Icon->Delay = Round(Index++ * SecondsApart * TicksPerSecond);
        Icon->Close();
    }
}

bool TPickerMenu::Choose(TPickerIcon& Icon)
{
    if (!Perform(Icon))
        return false;
    Icon.Close();
    if (!IsOpen() || Hidden)
        CloseAll();
    Engine.Play(ClickCue);
    return true;
}

bool TPickerMenu::Perform(TPickerIcon& Icon)
{
    switch (Icon.Item.Action) {
    case TPickerAction::Spell: return CastSpellOf(Icon);
    case TPickerAction::Turn: return TurnRing();
    case TPickerAction::Color:
        Finish();
        OfferColorOf(&Icon);
        Combat.Manager.CommitColorChoice();
        break;
    case TPickerAction::Back:
        Finish();
        Partner->Ring.SetRingPosition(Ring.RingPosition);
        break;
    case TPickerAction::NextPage: NextPage(); break;
    case TPickerAction::OpenSpells: Partner->Open(Ring.TargetRingPosition); break;
    case TPickerAction::Hide: Hidden = true; break;
    }
    return true;
}

bool TPickerMenu::CastSpellOf(TPickerIcon& Icon)
{
    if (!Combat.Manager.IsCastable(Icon.Item.SpellIndex))
        return false;
    // Before the spell works, because some spells pass the turn on.
    Finish();
    EnchantMenu.ShowFor(2);
    Combat.Manager.CommitSpellChoice(Icon.Item.SpellIndex);
    Icon.CastClose();
    return true;
}

bool TPickerMenu::TurnRing()
{
    if (Ring.IsTurning())
        return false;
    Ring.Turn();
    if (PicksSpells())
        Partner->Ring.SetRingPosition(Ring.TargetRingPosition);
    return true;
}

void TPickerMenu::Finish()
{
    Player().PickerRingPosition = Ring.RingPosition;
    Frame.ActivePicker = TPicker::None;
}

bool TPickerMenu::Reveal()
{
    if (!Hidden)
        return false;
    Hidden = false;
    Engine.Play(ClickCue);
    return true;
}

} // namespace Game
