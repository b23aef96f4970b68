#pragma once

#include "Base/Point.h"
#include "Base/Random.h"

/// 0 at 0 and 1 at 1, slow at both ends.
float EaseInOut(float X);

/// 0 at 0, 1 at 0.5 and 0 again at 1.
float EasePulse(float X);

/// 0 at 0 and 1 at 1, with a slow start.
float EaseIn(float X);

/// 0 at 0 and 1 at 1, with a slow end.
float EaseOut(float X);

/// In 0..1, mostly near 0.
float RandomHalfGauss(TRandom& Random);

/// In 0..1, mostly near 1.
float RandomHalfGaussInv(TRandom& Random);

/// The direction from one point to another in 0..2 pi, counter-clockwise; up on the screen is pi/2.
float PointAngle(TVec2 From, TVec2 To);

struct TLine {
    float Slope = 0;
    float Intercept = 0;
};

/// The line through two points that are not above one another.
TLine LineSlopeIntercept(TPoint P, TPoint Q);

/// Where the ray from `From` through `To` leaves the rectangle; `NoPoint` when the two are one point.
TPoint RayExitPoint(TPoint From, TPoint To, TPoint TopLeft, TPoint BottomRight);
