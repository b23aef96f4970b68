#include "Game/Core/Combat/Panels/ActiveWizardMenu.h"

#include "Game/Core/Combat/Panels/SpellDrawing.h"
#include "Game/Core/Combat/Pickers/PickerRing.h"
#include "Game/Core/Engine/Drawing/Ornaments.h"
#include "Game/Core/Rules/Combat.h"
#include "Painting/BoardImages.h"

namespace Game {

namespace {

constexpr int IntroTicks = 120;
constexpr TSoundCue IntroCue{TSample::MiniMove, 20000, 4000, 1};

constexpr float PanelHeight = 40;
constexpr float NameMargins = 24;
constexpr float GemPitch = 34;
constexpr float WidestGemStrip = 600;
constexpr TVec2 CostGemSize{60, 58};

/// Keeps one icon of a class open for the subject, or none without one.
template <typename TIcon, typename TSubject, typename... TArguments>
void Explain(TScriptObject& Root, std::optional<TSubject> Subject, const TArguments&... Arguments)
{
    const TIcon* Open = FindOpenIcon<TIcon>(Root);
    if (Open && Open->Subject == Subject)
        return;
    CloseIcons<TIcon>(Root);
    if (Subject)
        AddIcon<TIcon>(Root, Root.GetEngine().Random(100), 0, Arguments..., *Subject);
}

} // namespace

float TActiveWizardMenu::TSnapshot::GemStripWidth() const
{
    return std::min(GemPitch * PlaceCount() + 4, StripLimit);
}

float TActiveWizardMenu::TSnapshot::TextIndent() const
{
    return Wizard ? StandingPortraitSide + Wizard->TextAdd : 144;
}

TActiveWizardMenu::TActiveWizardMenu(TEngine& OwnEngine, const TCombat& OwnCombat, TCombatEvents& CombatEvents)
    : TGameScreen(OwnEngine, {ModeCombat}), Combat(OwnCombat)
{
    On(Events.EventRender, Layer::WizardPanelBack, &TActiveWizardMenu::RenderPanel);
    On(Events.EventRender, Layer::WizardPanelFront, &TActiveWizardMenu::RenderDescriptions);
    Always(Events.EventProcess, Priority::Normal, &TActiveWizardMenu::ProcessEvent);
    On(CombatEvents.HumanAwaited, Priority::Normal, &TActiveWizardMenu::HumanAwaitedEvent);
}

void TActiveWizardMenu::HumanAwaitedEvent(bool FirstRound)
{
    if (FirstRound)
        ShowIntro();
}

void TActiveWizardMenu::ShowIntro()
{
    IntroCountdown = IntroTicks;
    IntroAlpha = {TLevel::Full};
    Engine.Play(IntroCue);
}

bool TActiveWizardMenu::IsMagicPickerOpen() const
{
    return Frame.ActivePicker == TPicker::MouseMagic || Frame.ActivePicker == TPicker::KeyboardMagic;
}

void TActiveWizardMenu::ProcessEvent()
{
    if (!IsActive()) {
        PanelAlpha = IntroAlpha = {};
        IntroCountdown = 0;
        Shown.reset();
        Root.Clear();
        return;
    }

    PanelAlpha.Follow(IsWanted(), IntroCountdown > 0 ? 16 : 8, 8);
    IntroCountdown = std::max(IntroCountdown - 1, 0);
    if (IntroCountdown == 0 && PanelAlpha.IsZero())
        IntroAlpha = {};
    if (IsMagicPickerOpen())
        IntroAlpha.Lower(8);
    Root.UpdateTree();
}

void TActiveWizardMenu::RenderPanel()
{
    UpdateSnapshot();
    if (Shown) {
        DrawBackdrop();
        DrawPanel();
    }
    UpdateDescriptions();
}

void TActiveWizardMenu::UpdateSnapshot()
{
    if (PanelAlpha.IsZero()) {
        Shown.reset();
        return;
    }
    // The next human's turn may come before the panel of the last one has gone.
    const TGamePlayer& Player = Combat.Players.GetCurrentPlayer();
    if (Shown && !(Shown->Slot != Player.Slot && Combat.Manager.AwaitingHuman && IsWanted()))
        return;

    TMagicCounts Held;
    TMagicCounts Empty;
    for (const TMagicColor Color : MagicColors) {
        Held[Color] = std::max(Player.Magic.GetAmount(Color), 0);
        Empty[Color] = Player.Magic.GetCapacity(Color) - Held[Color];
    }
    // On a small screen the gems close up, so that the name stays clear of the ring; a long name is shortened.
    const TFont& Font = Engine.Fonts.ErasBk18;
    const float StripLimit =
        std::min(WidestGemStrip, std::max(Room() - NameMargins - Font.Width(Player.Name), Room() / 2));
    Shown = {Player.Slot, Player.Name, Combat.WizardOf(Player), ListGems(Held), ListGems(Empty), StripLimit};
    Shown->Name = Shortened(Player.Name, Font, Room() - NameMargins - Shown->GemStripWidth(), 1);
}

void TActiveWizardMenu::UpdateDescriptions()
{
    if (Frame.ActivePicker == TPicker::None) {
        HoveredSpell = -1;
        HoveredAction.reset();
    }
    Explain<TActiveWizardSpellDescIcon>(Root, Shown && HoveredSpell >= 0 ? std::optional(HoveredSpell) : std::nullopt,
                                        Combat);
    Explain<TActionDescIcon>(Root, HoveredAction);

    if (Shown)
        for (TActiveWizardSpellDescIcon* Icon : Root.ChildrenOf<TActiveWizardSpellDescIcon>()) {
            Icon->Position = PanelBox().TopLeft + TVec2(Shown->TextIndent(), -214);
            Icon->Width = DescriptionWidth();
        }
    for (TFadingIcon* Icon : Root.ChildrenOf<TActionDescIcon>())
        Icon->Position = {Frame.Width() / 2, (Frame.Height() + 216) / 2};
}

float TActiveWizardMenu::Room() const
{
    return Frame.Width() - 2 * PickerRingReach;
}

float TActiveWizardMenu::DescriptionWidth() const
{
    return std::clamp(Room() - Shown->TextIndent(), 0.0f, TActiveWizardSpellDescIcon::WidestText);
}

TBox TActiveWizardMenu::PanelBox() const
{
    const float Scale = PanelAlpha.Eased();
    const float Contents = Engine.Fonts.ErasBk18.Width(Shown->Name) + NameMargins + Shown->GemStripWidth();
    const float Narrow = std::max(Contents, StandingPortraitSide) * Scale;

    // A spell's description stands on the panel, and stays on the screen only if the panel is as long as it.
    const float Wide = std::max(Shown->TextIndent() + DescriptionWidth(), Narrow);
    const TVec2 Size(Lerp(Narrow, Wide, std::max(IntroAlpha.Eased(), Scale)), PanelHeight * Scale);
    return {Round((Frame.ScreenSize - Size + TVec2(0, 256)) / 2), Size};
}

void TActiveWizardMenu::DrawBackdrop()
{
    const int Strength = Round(PanelAlpha.Value * 0.6f * (1 - IntroAlpha.Eased()));
    if (Strength == 0)
        return;
    if (Engine.Settings.ProviderKind == TProviderKind::Software)
        Canvas.Fill(Frame.Screen(), WithAlpha(Black, Strength));
    else
        DrawScanlines(Engine, Strength);
}

void TActiveWizardMenu::DrawPanel()
{
    const float Scale = PanelAlpha.Eased();
    const TBox Panel = PanelBox();
    if (const TWizard* Wizard = Shown->Wizard)
        DrawStandingPortrait(Engine, Wizard->Icon, Panel.TopLeft + TVec2(Wizard->IconAdd * Scale, 0), Scale,
                             PanelAlpha.Fraction());
    DrawParchment(Engine, Panel, PanelAlpha.Fraction());
    const TFont& Font = Engine.Fonts.ErasBk18;
    const TBox NameField{{3, 4}, {Font.Width(Shown->Name) + 11, PanelHeight - 8}};
    DrawInlay(Engine, {Panel.TopLeft + NameField.TopLeft * Scale, NameField.Size * Scale}, PanelAlpha.Fraction());
    Font.Draw(Canvas, Shown->Name, Panel.TopLeft + TVec2(8, 4) * Scale, {0xFFFFE3B3, 0xFFC06600}, Scale, Scale);
    DrawGems(Panel);
}

void TActiveWizardMenu::DrawGems(const TBox& Panel)
{
    const float StripRoom = Shown->StripLimit - 10;
    const float Scale = PanelAlpha.Eased();
    const float Alpha = PanelAlpha.Fraction();
    const int Count = Shown->PlaceCount();
    const float Pitch = GemPitch * Count > StripRoom ? StripRoom / (Count + 0.5f) : GemPitch;
    const TVec2 RightEnd(Panel.BottomRight().X, Panel.Centre().Y);

    const auto BoxOf = [&](int Place) {
        return TBox(RightEnd + TVec2(Pitch * Place - Shown->GemStripWidth() - 14, -CostGemSize.Y / 2) * Scale,
                    CostGemSize * Scale);
    };
    const auto ShadowBoxOf = [&](int Place) {
        return TBox(BoxOf(Place).TopLeft - TVec2(2, 2), BoxOf(Place).Size + TVec2(5, 5));
    };
    const auto FrameOf = [](TMagicColor Color) { return SlotFrame::FirstContent + static_cast<int>(Color); };

    const TImage& Sheet = Engine.Images.BgCrystals;
    int Place = 0;
    for (const TMagicColor Color : Shown->HeldGems)
        DrawShadow(Engine, Sheet, FrameOf(Color), ShadowBoxOf(Place++), Alpha / 2);
    for (const TMagicColor Color : Shown->EmptyPlaces) {
        DrawShadow(Engine, Sheet, FrameOf(Color), ShadowBoxOf(Place), Alpha / 3);
        DrawShadow(Engine, Sheet, FrameOf(Color), BoxOf(Place++), Alpha / 2);
    }
    Place = 0;
    for (const TMagicColor Color : Shown->HeldGems)
        Canvas.Draw(Sheet, FrameOf(Color), BoxOf(Place++), Faded(White, Alpha));
}

} // namespace Game
