#pragma once

#include "Base/Numbers.h"

#include <limits>

/// A cell, a pixel or a size in whole units.
struct TPoint {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(TPoint, TPoint) = default;
    friend constexpr TPoint operator+(TPoint A, TPoint B) { return {A.X + B.X, A.Y + B.Y}; }
    friend constexpr TPoint operator-(TPoint A, TPoint B) { return {A.X - B.X, A.Y - B.Y}; }
    friend constexpr TPoint operator*(TPoint A, int Factor) { return {A.X * Factor, A.Y * Factor}; }
    friend constexpr TPoint operator/(TPoint A, int Divisor) { return {A.X / Divisor, A.Y / Divisor}; }
    constexpr TPoint operator-() const { return {-X, -Y}; }
    constexpr TPoint& operator+=(TPoint Other) { return *this = *this + Other; }
    constexpr TPoint& operator-=(TPoint Other) { return *this = *this - Other; }

    // Scaling by a fraction would silently truncate the factor: convert to TVec2 first.
    friend void operator*(TPoint, float) = delete;
    friend void operator/(TPoint, float) = delete;
};

inline constexpr int NoCoordinate = std::numeric_limits<int>::min();

/// Marks an unset cell or size.
inline constexpr TPoint NoPoint{NoCoordinate, NoCoordinate};

/// A position, offset or size on the screen. Either coordinate may be given as any kind of number.
struct TVec2 {
    float X = 0;
    float Y = 0;

    constexpr TVec2() = default;
    constexpr TVec2(CNumber auto NewX, CNumber auto NewY) : X(static_cast<float>(NewX)), Y(static_cast<float>(NewY)) {}
    constexpr TVec2(TPoint Point) : TVec2(Point.X, Point.Y) {}

    constexpr TVec2 operator-() const { return {-X, -Y}; }
    float Length() const { return std::sqrt(X * X + Y * Y); }
    friend constexpr bool operator==(TVec2, TVec2) = default;
    friend constexpr TVec2 operator+(TVec2 A, TVec2 B) { return {A.X + B.X, A.Y + B.Y}; }
    friend constexpr TVec2 operator-(TVec2 A, TVec2 B) { return {A.X - B.X, A.Y - B.Y}; }
    friend constexpr TVec2 operator*(TVec2 A, float Factor) { return {A.X * Factor, A.Y * Factor}; }
    friend constexpr TVec2 operator*(TVec2 A, TVec2 B) { return {A.X * B.X, A.Y * B.Y}; }
    friend constexpr TVec2 operator/(TVec2 A, float Divisor) { return {A.X / Divisor, A.Y / Divisor}; }
    constexpr TVec2& operator+=(TVec2 Other) { return *this = *this + Other; }
    constexpr TVec2& operator-=(TVec2 Other) { return *this = *this - Other; }
    constexpr TVec2& operator*=(float Factor) { return *this = *this * Factor; }
};

inline TPoint Round(TVec2 Vector)
{
    return {Round(Vector.X), Round(Vector.Y)};
}

inline float Distance(TVec2 A, TVec2 B)
{
    return (A - B).Length();
}

/// The offset at `Angle` radians counter-clockwise from the right, on a screen whose y points down.
inline TVec2 Polar(float Angle, float Radius)
{
    return {std::cos(Angle) * Radius, -std::sin(Angle) * Radius};
}
