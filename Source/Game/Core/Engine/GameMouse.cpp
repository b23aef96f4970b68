#include "Game/Core/Engine/GameMouse.h"

namespace Game {

TGameMouse::TGameMouse(TEngine& OwnEngine) : TGameScreen(OwnEngine)
{
    On(Events.EventProcess, Priority::Normal, &TGameMouse::ProcessEvent);
    On(Events.EventRender, Layer::Cursor, &TGameMouse::RenderEvent);
}

void TGameMouse::RenderEvent()
{
    Cursor.Kind = TCursorKind::Arrow;
    Events.EventCursorQuery.Notify(Cursor);
    Cursor.Draw(Canvas, Engine.Images.Mouse, Frame.CursorPos);
}

} // namespace Game
