#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <type_traits>

template <typename T>
concept CNumber = std::is_arithmetic_v<T>;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr int TicksPerSecond = 60;

/// To the nearest integer, halves to even.
inline int Round(double Value)
{
    return static_cast<int>(std::lrint(Value));
}

inline int Ceil(double Value)
{
    return static_cast<int>(std::ceil(Value));
}

inline int Floor(double Value)
{
    return static_cast<int>(std::floor(Value));
}

constexpr float Clamp01(float Value)
{
    return std::clamp(Value, 0.0f, 1.0f);
}

/// `Part` / `Whole` without integer division; 0 of nothing is 0.
constexpr float Ratio(double Part, double Whole)
{
    return Whole == 0 ? 0.0f : static_cast<float>(Part / Whole);
}

/// The remainder in 0..Modulus-1, also of a negative value.
constexpr int Wrap(int Value, int Modulus)
{
    return (Value % Modulus + Modulus) % Modulus;
}

/// From `From` at 0 to `To` at 1; serves numbers and vectors alike.
template <typename T>
constexpr T Lerp(T From, T To, float Fraction)
{
    return From + (To - From) * Fraction;
}

/// One step from `Value` towards `Target` that never overshoots.
template <typename T>
constexpr T Approach(T Value, T Target, T Step)
{
    return Value < Target ? std::min<T>(Value + Step, Target) : std::max<T>(Value - Step, Target);
}

/// A container's size as the `int` that counts and indexes are throughout the project.
constexpr int CountOf(const auto& Items)
{
    return static_cast<int>(std::size(Items));
}

constexpr bool IsIndexOf(int Index, const auto& Items)
{
    return Index >= 0 && Index < CountOf(Items);
}
