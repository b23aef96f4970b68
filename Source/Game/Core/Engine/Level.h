#pragma once

#include "Base/GameMath.h"

namespace Game {

/// How far something has faded in, from 0 to 255, moved a few steps each tick.
struct TLevel {
    static constexpr int Full = 255;

    int Value = 0;

    void Raise(int Steps) { Value = std::min(Value + Steps, Full); }
    void Lower(int Steps) { Value = std::max(Value - Steps, 0); }
    void Follow(bool On, int Rise, int Fall) { On ? Raise(Rise) : Lower(Fall); }

    bool IsFull() const { return Value >= Full; }
    bool IsZero() const { return Value <= 0; }

    /// The steps that are left to full.
    int Missing() const { return Full - Value; }

    float Fraction() const { return Ratio(Value, Full); }
    float Eased() const { return EaseInOut(Fraction()); }
};

} // namespace Game
