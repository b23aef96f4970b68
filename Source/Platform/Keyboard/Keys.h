#pragma once

/// Virtual-key codes. Letters and the digits above them have the code of their upper-case character.
namespace Key {

inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int KeypadMultiply = 106;
inline constexpr int KeypadPlus = 107;
inline constexpr int KeypadMinus = 109;
inline constexpr int KeypadPoint = 110;
inline constexpr int KeypadDivide = 111;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int Semicolon = 186;
inline constexpr int Equals = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;
inline constexpr int Slash = 191;
inline constexpr int Backquote = 192;
inline constexpr int LeftBracket = 219;
inline constexpr int Backslash = 220;
inline constexpr int RightBracket = 221;
inline constexpr int Quote = 222;

inline constexpr int Count = 256;

constexpr int Digit(int Number)
{
    return '0' + Number;
}

constexpr int Keypad(int Number)
{
    return 96 + Number;
}

constexpr int Function(int Number)
{
    return 111 + Number;
}

inline constexpr int F12 = Function(12);

} // namespace Key

/// The key that types a character on a US keyboard, or `Key::None`.
int CharToVirtualKey(char32_t Character);
