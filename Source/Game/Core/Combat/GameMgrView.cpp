#include "Game/Core/Combat/GameMgrView.h"

#include "Game/Core/Engine/Drawing/Panels.h"
#include "Game/Core/Rules/Combat.h"
#include "Painting/MouseCursor.h"

namespace Game {

namespace {

constexpr int NoticeHeight = 28;
constexpr int PromptFadeStep = 8;
constexpr TGradient NoticeColors{White, 0xFFE0E0E0};

} // namespace

TGameManagerView::TGameManagerView(TEngine& OwnEngine, TCombat& OwnCombat, TCombatEvents& CombatEvents)
    : TGameScreen(OwnEngine, {ModeCombat}), Combat(OwnCombat)
{
    On(Events.EventProcess, Priority::Normal, &TGameManagerView::ProcessEvent);
    On(Events.EventKeyDown, Priority::Normal, &TGameManagerView::KeyDownEvent);
    On(Events.EventCursorQuery, Priority::CursorOfTurn, &TGameManagerView::CursorQueryEvent);
    On(Events.EventRender, Layer::CombatStatus, &TGameManagerView::RenderStatus);
    On(CombatEvents.HumanAwaited, Priority::Normal, &TGameManagerView::HumanAwaitedEvent);
}

void TGameManagerView::ProcessEvent()
{
    StepCombat();
    if (Combat.Manager.CombatOver || BreakConfirmed)
        Fade.Close();
    if (Fade.Tick())
        Leave();
    else
        BreakPrompt.Follow(BreakPromptShown, PromptFadeStep, PromptFadeStep);
}

void TGameManagerView::KeyDownEvent(TKeyDown Press)
{
    switch (Press.Key) {
    case Key::Space: ToggleTurbo(); break;
    case Key::Function(2): Combat.Manager.SkipMode = !Combat.Manager.SkipMode && Combat.Players.HasHumanPlayer(); break;
    case Key::Escape: BreakPromptShown = !BreakPromptShown; break;
    case Key::Function(4):
        if (BreakPromptShown) {
            BreakConfirmed = true;
            Engine.StopTurbo();
        }
        break;
    }
}

void TGameManagerView::CursorQueryEvent(TMouseCursor& Cursor)
{
    if (Frame.TutorialVisible)
        Cursor.Kind = TCursorKind::Arrow;
    else if (!Combat.Manager.AwaitingHuman)
        Cursor.Kind = TCursorKind::Wait;
}

void TGameManagerView::RenderStatus()
{
    if (const std::string_view Key = StatusKey(); !Key.empty())
        DrawNotice(Key, Frame.Height() - NoticeHeight, 1);
    if (!BreakPrompt.IsZero())
        DrawNotice("BreakCombat", Round(Frame.Height() * 0.1), BreakPrompt.Eased());
    DrawLightCover(Engine, Fade.Fade);
}

void TGameManagerView::StepCombat()
{
    Combat.Manager.Held = Frame.TutorialVisible;
    Combat.Tick();
    Combat.Manager.UpdateHighlight();
    if (!Frame.TutorialVisible)
        Frame.MouseInactive = Combat.Manager.IsMouseInactive();
}

void TGameManagerView::Leave()
{
    Frame.MouseInactive = false;
    Combat.Manager.CombatOver = false;
    BreakPrompt = {};
    BreakPromptShown = false;
    if (std::exchange(BreakConfirmed, false))
        BreakOff();
    else
        Conclude();
}

void TGameManagerView::Conclude()
{
    Combat.Players.RecordCombatResult();
    if (OnCombatOver)
        OnCombatOver();
    Frame.GameMode = ModeCombatReport;
}

void TGameManagerView::BreakOff()
{
    Combat.Reset();
    if (OnBreakOff)
        OnBreakOff();
    Frame.GameMode = ModeMainMenu;
    if (Frame.QuickPlay)
        Engine.Window.Close();
    // Space may have been pressed again during the fade.
    Engine.StopTurbo();
    Engine.Timer.Reset();
}

void TGameManagerView::ToggleTurbo()
{
    if (Frame.TurboMode)
        Engine.StopTurbo();
    else
        Frame.TurboMode = !Combat.Players.HasHumanPlayer() || !Combat.Manager.AwaitingHuman || Combat.Manager.SkipMode;
}

std::string_view TGameManagerView::StatusKey() const
{
    if (!Combat.Players.HasHumanPlayer())
        return Frame.TurboMode ? "ComputerTurbo" : "ComputerNoTurbo";
    if (Combat.Manager.SkipMode)
        return Frame.TurboMode ? "SkipModeTurbo" : "SkipModeNoTurbo";
    return Frame.TurboMode ? "HumanTurbo" : "";
}

void TGameManagerView::DrawNotice(std::string_view Key, int Top, float Alpha) const
{
    DrawBand(Engine, Top, NoticeHeight, NoticeBand, Alpha);
    Engine.Fonts.ErasBk15.DrawCentred(Canvas, Engine.Phrases.GetText(Key), {Frame.Width() / 2, Top + 15}, NoticeColors,
                                      Alpha);
}

} // namespace Game
