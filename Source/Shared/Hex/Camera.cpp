#include "Shared/Hex/Camera.h"

#include "Base/GameMath.h"
#include "Platform/Keyboard/KeyboardState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Acceleration = 0.75f;
constexpr float TopSpeed = 15.0f;
constexpr int EdgeBand = 24;
constexpr int EdgeBandWithPicker = 12;

} // namespace

TPoint ScrollKeyDirection(const TKeyboardState& Keyboard)
{
    const auto Held = [&](int Arrow, char Letter) {
        return Keyboard.IsKeyDown(Arrow) || Keyboard.IsKeyDown(CharToVirtualKey(Letter)) ? 1 : 0;
    };
    return {Held(Key::Right, 'D') - Held(Key::Left, 'A'), Held(Key::Down, 'S') - Held(Key::Up, 'W')};
}

TCamera::TCamera(const THexLayout& GridLayout, const TCameraMargins& ScrollMargins)
    : Layout(GridLayout), Margins(ScrollMargins)
{}

void TCamera::SetExtent(TPoint GridSize, TPoint NewViewSize)
{
    ViewSize = NewViewSize;
    Horizontal.SetBounds(GridSize.X * Layout.Pitch.X, ViewSize.X, Margins.TopLeft.X, Margins.BottomRight.X,
                         Margins.CenteringSlack);
    Vertical.SetBounds(GridSize.Y * Layout.Pitch.Y, ViewSize.Y, Margins.TopLeft.Y, Margins.BottomRight.Y,
                       Margins.CenteringSlack);
}

void TCamera::Steer(TVec2 Direction)
{
    Horizontal.Velocity += Direction.X * Acceleration;
    Vertical.Velocity += Direction.Y * Acceleration;

    const float Speed = std::hypot(Horizontal.Velocity, Vertical.Velocity);
    const bool Braking = Direction.X == 0 && Direction.Y == 0;
    const float Allowed = Braking ? std::max(Speed - Acceleration, 0.0f) : TopSpeed;
    if (Speed > Allowed) {
        Horizontal.Velocity = Horizontal.Velocity / Speed * Allowed;
        Vertical.Velocity = Vertical.Velocity / Speed * Allowed;
    }
}

void TCamera::Move()
{
    Horizontal.Move();
    Vertical.Move();
}

void TCamera::Update(TPoint KeyDirection, std::optional<float> EdgeAngle)
{
    if (KeyDirection == TPoint{0, 0} && EdgeAngle)
        Steer(Polar(*EdgeAngle, 1));
    else
        Steer(KeyDirection);
    Move();
}

std::optional<float> TCamera::EdgeAngle(TPoint Cursor, bool PickerOpen) const
{
    const int Band = PickerOpen ? EdgeBandWithPicker : EdgeBand;
    if (!Horizontal.IsPushed(Cursor.X, ViewSize.X, Band) && !Vertical.IsPushed(Cursor.Y, ViewSize.Y, Band))
        return std::nullopt;
    return PointAngle(ViewSize / 2, Cursor);
}

TPoint TCamera::ScrollPos() const
{
    return {static_cast<int>(Horizontal.Position), static_cast<int>(Vertical.Position)};
}

void TCamera::TAxis::SetBounds(int GridLength, int ViewLength, int Before, int After, int CenteringSlack)
{
    if (GridLength + CenteringSlack < ViewLength) {
        Lowest = Highest = static_cast<float>(GridLength - ViewLength) / 2;
        return;
    }
    Lowest = static_cast<float>(-Before);
    Highest = static_cast<float>(GridLength - ViewLength + After);
}

void TCamera::TAxis::Move()
{
    const float Wanted = Position + Velocity;
    Position = std::clamp(Wanted, Lowest, Highest);
    if (Position != Wanted)
        Velocity = 0;
}

bool TCamera::TAxis::IsPushed(int Cursor, int ViewLength, int Band) const
{
    if (Lowest == Highest)
        return false;
    return (Cursor < Band && Position > Lowest) || (Cursor > ViewLength - Band && Position < Highest);
}
