#include "Game/Core/Combat/Board/MapScroll.h"

#include "Game/Core/Rules/Combat.h"
#include "Painting/MouseCursor.h"

namespace Game {

TMapScroll::TMapScroll(TEngine& OwnEngine, const TCombat& OwnCombat)
    : TGameScreen(OwnEngine, {ModeCombat}), Combat(OwnCombat)
{
    On(Events.EventProcess, Priority::Normal, &TMapScroll::ProcessEvent);
    On(Events.EventCursorQuery, Priority::CursorOfCamera, &TMapScroll::CursorQueryEvent);
}

void TMapScroll::BlockFor(float Seconds)
{
    BlockCountdown = std::max(BlockCountdown, Round(Seconds * TicksPerSecond));
}

void TMapScroll::ProcessEvent()
{
    Camera.SetExtent(Combat.Map.Cells.Size(), Frame.ScreenSize);
    Camera.Update(KeyDirection(), EdgeAngle());
    BlockCountdown = std::max(BlockCountdown - 1, 0);
}

void TMapScroll::CursorQueryEvent(TMouseCursor& Cursor)
{
    if (const std::optional<float> Angle = EdgeAngle()) {
        Cursor.Kind = TCursorKind::Scroll;
        Cursor.ScrollAngle = *Angle;
    }
}

TPoint TMapScroll::KeyDirection() const
{
    // A keyboard player's fingers must not move the view in somebody else's turn.
    const bool KeysCount = Combat.Players.IsCurrentKeyboardHuman() || Combat.Players.HasNoKeyboardHuman();
    return KeysCount ? ScrollKeyDirection(Engine.Keyboard) : TPoint{};
}

std::optional<float> TMapScroll::EdgeAngle() const
{
    if (Frame.MouseInactive || BlockCountdown > 0)
        return std::nullopt;
    return Camera.EdgeAngle(Frame.CursorPos, Frame.ActivePicker != TPicker::None);
}

} // namespace Game
