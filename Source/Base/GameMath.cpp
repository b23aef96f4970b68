#include "Base/GameMath.h"

float EaseInOut(float X)
{
    return (std::sin(Pi * X - Pi / 2) + 1) / 2;
}

float EasePulse(float X)
{
    return EaseInOut(2 * X);
}

float EaseIn(float X)
{
    return std::sin(Pi * X / 2 - Pi / 2) + 1;
}

float EaseOut(float X)
{
    return std::sin(Pi * X / 2);
}

float RandomHalfGauss(TRandom& Random)
{
    const float Turn = Random();
    const float Normal = std::cos(2 * Pi * Turn) * std::sqrt(-2 * std::log(1 - Random()));
    return std::min(std::abs(Normal) / 2, 1.0f);
}

float RandomHalfGaussInv(TRandom& Random)
{
    return 1 - RandomHalfGauss(Random);
}

float PointAngle(TVec2 From, TVec2 To)
{
    if (From.X == To.X)
        return From.Y > To.Y ? Pi / 2 : 3 * Pi / 2;
    const float Angle = std::atan2(From.Y - To.Y, To.X - From.X);
    return Angle < 0 ? Angle + 2 * Pi : Angle;
}

TLine LineSlopeIntercept(TPoint P, TPoint Q)
{
    const float Slope = Ratio(Q.Y - P.Y, Q.X - P.X);
    return {Slope, Q.Y - Q.X * Slope};
}

TPoint RayExitPoint(TPoint From, TPoint To, TPoint TopLeft, TPoint BottomRight)
{
    if (From == To)
        return NoPoint;
    if (From.X == To.X)
        return {To.X, To.Y < From.Y ? TopLeft.Y : BottomRight.Y};

    const TLine Line = LineSlopeIntercept(From, To);
    const float SideX = To.X < From.X ? TopLeft.X : BottomRight.X;
    const float SideY = Line.Slope * SideX + Line.Intercept;
    const float Y = std::min<float>(std::max<float>(SideY, TopLeft.Y), BottomRight.Y);
    const bool LeavesBySide = Y == SideY || Line.Slope == 0;
    return Round(TVec2(LeavesBySide ? SideX : (Y - Line.Intercept) / Line.Slope, Y));
}
