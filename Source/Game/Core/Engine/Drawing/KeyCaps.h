#pragma once

#include "Game/Core/Engine/Engine.h"

namespace Game {

/// The parts of a key cap, in drawing order: all shadows are to lie under all caps.
enum class TKeyCapPart { Shadow, Cap, Label };

inline constexpr int KeyCapPartCount = 3;

/// Where the plain square cap lies in the keyboard picture.
inline constexpr TRect PlainKeyCap{193, 65, 54, 50};

/// Backspace, Tab and Enter have wide caps; digits and the keypad's point have square ones.
bool HasWideKeyCap(int VirtualKey);

/// A small picture of a key, which grows as it fades in. The keypad's keys are grey.
void DrawKeyCap(TEngine& Engine, TKeyCapPart Part, int VirtualKey, bool Keypad, TVec2 Centre, float Alpha);

/// The key of a digit, above the letters or on the keypad.
constexpr int DigitKey(int Digit, bool Keypad)
{
    return Keypad ? Key::Keypad(Digit) : Key::Digit(Digit);
}

/// To be called every frame in which the keypad's digits are awaited.
void KeepNumLockOn(TKeyboardState& Keyboard);

} // namespace Game
