#include "Platform/Keyboard/Keys.h"

#include <string_view>

namespace {

struct TPunctuationKey {
    char32_t Plain;
    char32_t Shifted;
    int Code;
};

constexpr TPunctuationKey PunctuationKeys[] = {
    {' ', ' ', Key::Space},      {';', ':', Key::Semicolon},    {'=', '+', Key::Equals},
    {',', '<', Key::Comma},      {'-', '_', Key::Minus},        {'.', '>', Key::Period},
    {'/', '?', Key::Slash},      {'`', '~', Key::Backquote},    {'[', '{', Key::LeftBracket},
    {'\\', '|', Key::Backslash}, {']', '}', Key::RightBracket}, {'\'', '"', Key::Quote},
};

constexpr std::u32string_view ShiftedDigits = U")!@#$%^&*(";

} // namespace

int CharToVirtualKey(char32_t Character)
{
    if ((Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9'))
        return static_cast<int>(Character);
    if (Character >= 'a' && Character <= 'z')
        return static_cast<int>(Character - 'a' + 'A');
    if (const std::size_t Number = ShiftedDigits.find(Character); Number != ShiftedDigits.npos)
        return Key::Digit(static_cast<int>(Number));
    for (const TPunctuationKey& Punctuation : PunctuationKeys) {
        if (Character == Punctuation.Plain || Character == Punctuation.Shifted)
            return Punctuation.Code;
    }
    return Key::None;
}
