#include "Game/Core/Engine/Screens/ScreenCamera.h"

#include "Painting/MouseCursor.h"

namespace Game {

TScreenCamera::TScreenCamera(TEngine& OwnEngine, TGameMode Mode, const THexLayout& OwnLayout,
                             const TCameraMargins& Margins)
    : TGameScreen(OwnEngine, {Mode}), Layout(OwnLayout), Camera(OwnLayout, Margins)
{
    On(Events.EventProcess, Priority::Normal, &TScreenCamera::ProcessEvent);
    On(Events.EventCursorQuery, Priority::CursorOfCamera, &TScreenCamera::CursorQueryEvent);
}

void TScreenCamera::BlockFor(float Seconds)
{
    BlockCountdown = std::max(BlockCountdown, Round(Seconds * TicksPerSecond));
}

void TScreenCamera::ProcessEvent()
{
    Camera.SetExtent(GridSize(), Frame.ScreenSize);
    Camera.Update(AcceptsKeys() ? ScrollKeyDirection(Engine.Keyboard) : TPoint{}, EdgeAngle());
    BlockCountdown = std::max(BlockCountdown - 1, 0);
}

void TScreenCamera::CursorQueryEvent(TMouseCursor& Cursor)
{
    if (const std::optional<float> Angle = EdgeAngle()) {
        Cursor.Kind = TCursorKind::Scroll;
        Cursor.ScrollAngle = *Angle;
    }
}

std::optional<float> TScreenCamera::EdgeAngle() const
{
    if (Frame.MouseInactive || BlockCountdown > 0)
        return std::nullopt;
    return Camera.EdgeAngle(Frame.CursorPos, Frame.ActivePicker != TPicker::None);
}

} // namespace Game
