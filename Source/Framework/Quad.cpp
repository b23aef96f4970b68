#include "Framework/Quad.h"

TQuad TQuad::Rotated(float Angle, TVec2 Pivot) const
{
    const float Cos = std::cos(Angle);
    const float Sin = std::sin(Angle);
    TQuad Turned = *this;
    for (TVec2& Corner : Turned.Corners) {
        const TVec2 Arm = Corner - Pivot;
        Corner = Pivot + TVec2(Arm.X * Cos - Arm.Y * Sin, Arm.X * Sin + Arm.Y * Cos);
    }
    return Turned;
}

float TQuad::Area() const
{
    const TVec2 Falling = Corners[2] - Corners[0];
    const TVec2 Rising = Corners[1] - Corners[3];
    return std::abs(Falling.X * Rising.Y - Falling.Y * Rising.X) / 2;
}
