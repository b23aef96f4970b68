#include "Game/Campaign/World/MiniMenu.h"

#include "Game/Core/Engine/Drawing/Panels.h"

namespace Game {

namespace {

constexpr std::array<std::string_view, MiniActionCount> DescriptionKeys{
    "ExtraMoveOne", "ExtraMoveTwo", "ExtraMoveThree", "ShowStatistics", "EndOfTurn", "GoMainMenu"};

constexpr float ButtonGap = 18;
constexpr float ChosenSize = 168;
constexpr int SlowFade = 8;
constexpr int FastFade = 32;
constexpr TColor FocusedDiscColor = 0x80C199FF;

constexpr TVec2 DescriptionSize{500, 30};
constexpr TFramedColors DescriptionColors{{{0xC091A3B9, 0xC07A91AB}, {0x20D6DDE5, 0x20C3CCD8}},
                                          {0x80CFDDEC, 0x806481A0}};
constexpr TGradient AvailableText{White, 0xFFBEC8FF};
constexpr TGradient UnavailableText{0xFF808080, 0xFF404040};

int ExtraStepsOf(int Action)
{
    return Action <= ExtraMoveThree ? Action + 1 : 0;
}

} // namespace

TMiniMenu::TMiniMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TStatusReport& OwnStatusReport, TStyle OwnStyle)
    : TGameScreen(OwnEngine, {ModeWorldMap}), Campaign(OwnCampaign), StatusReport(OwnStatusReport), Style(OwnStyle)
{
    Always(Events.EventProcess, Style.TickPriority, &TMiniMenu::ProcessEvent);
    Always(Events.EventNewScenario, Priority::Normal, &TMiniMenu::Reset);
    On(Events.EventRender, Layer::ActionMenu, &TMiniMenu::RenderEvent);
    On(Events.EventRender, Layer::WhiteOut, &TMiniMenu::RenderWhiteOut);
}

void TMiniMenu::Open(int NewPlayer)
{
    State = TStripState::Appearing;
    PlayerIndex = NewPlayer;
    Focus = Chosen = NoAction;
    Fade = DescriptionFade = {};
    DescriptionHold = 0;
    Buttons = {};
    Glows = {};
}

void TMiniMenu::Close()
{
    if (IsOpen())
        State = TStripState::Hiding;
}

void TMiniMenu::Reset()
{
    State = TStripState::Hidden;
    WhiteOut = false;
}

bool TMiniMenu::IsAvailable(int Action) const
{
    return IsIndexOf(Action, Buttons) && ExtraStepsOf(Action) <= Player().FastStartStock;
}

TVec2 TMiniMenu::ButtonCentre(int Action) const
{
    // The chosen button gives up its room in the row as it flies off.
    const auto RoomOf = [this](int Each) {
        return Buttons[Each].Size * (Each == Chosen ? EaseIn(Fade.Fraction()) : 1) + ButtonGap;
    };
    float X = Frame.Centre().X;
    for (int Other = 0; Other < MiniActionCount; ++Other)
        if (Other != Action)
            X += (Other < Action ? RoomOf(Other) : -RoomOf(Other)) / 2;

    const TVec2 InRow(X, Frame.Height() - (Buttons[Action].Size / 2 + Style.Lift));
    return Action == Chosen ? Lerp(InRow, Frame.Centre(), EaseOut(1 - Fade.Fraction())) : InRow;
}

void TMiniMenu::ChooseFocused()
{
    if (!IsAvailable(Focus))
        return;
    State = TStripState::Hiding;
    Chosen = Focus;
    ChosenAs = Buttons[Chosen];
    WhiteOut = Chosen == ShowStatistics || Chosen == GoMainMenu;
    Engine.Play(Cue::Choose);
}

void TMiniMenu::ProcessEvent()
{
    if (!IsActive())
        State = TStripState::Hidden;

    switch (State) {
    case TStripState::Hidden: return;
    case TStripState::Appearing:
        Fade.Raise(WhiteOut ? SlowFade : Style.OpeningSpeed);
        if (Fade.IsFull())
            State = TStripState::Shown;
        break;
    case TStripState::Shown:
        AnimateButtons();
        AwaitChoice();
        break;
    case TStripState::Hiding:
        AnimateButtons();
        Fade.Lower(Chosen == NoAction ? FastFade : SlowFade);
        if (Fade.IsZero()) {
            State = TStripState::Hidden;
            CarryOut(Chosen);
        }
        break;
    }
    AnimateDescription();
}

void TMiniMenu::AnimateButtons()
{
    if (Chosen != NoAction) {
        const float Flown = EaseInOut(1 - Fade.Fraction());
        Buttons[Chosen] = {Lerp(ChosenAs.Size, ChosenSize, Flown), Lerp(ChosenAs.Growth, 1.0f, Flown)};
    }

    // Each button waits until the one before it is half grown.
    for (int Action = 0; Action < MiniActionCount; ++Action) {
        if (Action == Chosen)
            continue;
        const float TargetSize = WantedSize(Action) * Fade.Fraction();
        Grow(Buttons[Action], TargetSize);
        if (Buttons[Action].Size < TargetSize / 2)
            break;
    }
}

void TMiniMenu::AnimateDescription()
{
    for (int Action = 0; Action < MiniActionCount; ++Action)
        Glows[Action].Follow(Action == Focus, 16, 16);

    // The box outlasts the gap between two buttons.
    DescriptionHold = Focus == NoAction ? std::max(DescriptionHold - 1, 0) : 8;
    DescriptionFade.Follow(DescriptionHold > 0, 12, 12);
}

void TMiniMenu::CarryOut(int Action)
{
    switch (Action) {
    case NoAction: break;
    case ShowStatistics:
        StatusReport.Start();
        Frame.GameMode = ModeStatus;
        break;
    case GoMainMenu:
        Frame.CampaignActive = true;
        Frame.GameMode = ModeMainMenu;
        break;
    default: Campaign.Turn.UseFastStartSteps(ExtraStepsOf(Action));
    }
}

void TMiniMenu::RenderEvent()
{
    if (!IsOpen())
        return;

    const TWizard& Wizard = *Campaign.WizardOf(Player());
    const bool FollowsDice = State == TStripState::Appearing && !WhiteOut;
    const float Risen = FollowsDice ? 1 : Fade.Fraction();
    DrawTurnStrip(Engine, Wizard, Risen);
    for (int Action = 0; Action < MiniActionCount; ++Action)
        DrawDisc(Action);
    for (int Action = 0; Action < MiniActionCount; ++Action)
        DrawIcon(Action);
    DrawLabels();
    DrawDescription(TurnPortraitRight(Wizard, Risen));
}

void TMiniMenu::DrawDisc(int Action)
{
    const TButton& Button = Buttons[Action];
    const float Size = DiscSize(Button);
    DrawTurnDisc(Engine, ButtonCentre(Action), TurnDiscRadius(Size, Fade.Fraction()), Size,
                 LerpColors(TurnDiscColor, FocusedDiscColor, Emphasis(Action)), Fade.Fraction() * Button.Growth);
}

void TMiniMenu::DrawIcon(int Action)
{
    const TButton& Button = Buttons[Action];
    const TQuad Quad = TQuad::Around(ButtonCentre(Action), Button.Size);
    const float Alpha = (0.8f * Button.Growth + 0.2f * Emphasis(Action)) * Fade.Fraction();
    if (IsAvailable(Action))
        Canvas.Draw(Engine.Images.TurnItems, Action + 1, Quad, Faded(White, Alpha));
    else
        Canvas.Draw(Engine.Images.TurnItems, Action + 1, Quad, Faded(White, Alpha * 0.85f), Blend::Shadow);
}

void TMiniMenu::DrawDescription(float PortraitRight)
{
    if (DescriptionFade.IsZero())
        return;

    const int DescriptionX = Round((PortraitRight / 2 + Frame.Width()) / 2);
    const TBox Box({DescriptionX - DescriptionSize.X / 2, Frame.Height() - 126 - Style.Lift}, DescriptionSize);
    DrawFramedPanel(Engine, Box, DescriptionColors, PanelPulse(Frame) * DescriptionFade.Fraction() * Fade.Fraction());
    for (int Action = 0; Action < MiniActionCount; ++Action)
        if (!Glows[Action].IsZero())
            Engine.Fonts.ErasBk15.Draw(Canvas, Engine.Phrases.GetText(DescriptionKeys[Action]),
                                       Box.TopLeft + TVec2(8, 1), IsAvailable(Action) ? AvailableText : UnavailableText,
                                       Glows[Action].Fraction() * Fade.Fraction());
}

void TMiniMenu::RenderWhiteOut()
{
    if (WhiteOut && !Fade.IsFull())
        Canvas.Fill(Frame.Screen(), WithAlpha(LightCover, Fade.Missing()));
}

float TMiniMenu::Emphasis(int Action) const
{
    return Clamp01((Buttons[Action].Size - TurnIconSize) / (FocusedSize - TurnIconSize));
}

} // namespace Game
