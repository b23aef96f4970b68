#include "Base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstPairedCode = 0x10000;
constexpr char32_t LastCode = 0x10FFFF;

char ToLower(char Letter)
{
    return Letter >= 'A' && Letter <= 'Z' ? static_cast<char>(Letter - 'A' + 'a') : Letter;
}

char ToUpper(char Letter)
{
    return Letter >= 'a' && Letter <= 'z' ? static_cast<char>(Letter - 'a' + 'A') : Letter;
}

template <typename TNumber>
std::optional<TNumber> ParseNumber(std::string_view Text)
{
    Text = Trim(Text);
    if (Text.starts_with('+') && !Text.starts_with("+-"))
        Text.remove_prefix(1);
    TNumber Value{};
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size())
        return std::nullopt;
    return Value;
}

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& Text)
{
    const auto Lead = static_cast<unsigned char>(Text.front());
    Text.remove_prefix(1);
    const std::size_t Following = Lead > 0xF4 ? 0 : Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC2 ? 1 : 0;
    if (Following == 0 || Following > Text.size())
        return Lead;

    char32_t Code = Lead & 0x3F >> Following;
    for (const char Byte : Text.substr(0, Following)) {
        if ((Byte & 0xC0) != 0x80)
            return Lead;
        Code = Code << 6 | (Byte & 0x3F);
    }
    if (Code > LastCode)
        return Lead;
    Text.remove_prefix(Following);
    return Code;
}

bool IsSurrogate(char32_t Unit, char32_t First)
{
    return Unit >= First && Unit < First + 0x400;
}

} // namespace

std::string LowerCase(std::string_view Text)
{
    std::string Result(Text);
    std::ranges::transform(Result, Result.begin(), ToLower);
    return Result;
}

bool SameText(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && CompareText(A, B) == 0;
}

int CompareText(std::string_view A, std::string_view B)
{
    const auto [InA, InB] = std::ranges::mismatch(A, B, {}, ToUpper, ToUpper);
    const int Left = InA == A.end() ? -1 : static_cast<unsigned char>(ToUpper(*InA));
    const int Right = InB == B.end() ? -1 : static_cast<unsigned char>(ToUpper(*InB));
    return Left - Right;
}

std::string_view Trim(std::string_view Text)
{
    const auto IsBlank = [](char Letter) { return static_cast<unsigned char>(Letter) <= ' '; };
    while (!Text.empty() && IsBlank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

std::vector<std::string_view> Split(std::string_view Text, char Separator)
{
    std::vector<std::string_view> Pieces;
    for (std::size_t End = Text.find(Separator); End != Text.npos; End = Text.find(Separator)) {
        Pieces.push_back(Text.substr(0, End));
        Text.remove_prefix(End + 1);
    }
    Pieces.push_back(Text);
    return Pieces;
}

std::string ConvertLineBreaks(std::string_view Text)
{
    std::string Result(Text);
    for (std::size_t At = Result.find("\\n"); At != Result.npos; At = Result.find("\\n", At))
        Result.replace(At, 2, "\n");
    return Result;
}

std::optional<int> ParseInt(std::string_view Text)
{
    return ParseNumber<int>(Text);
}

std::optional<double> ParseFloat(std::string_view Text)
{
    const std::optional<double> Value = ParseNumber<double>(Text);
    return Value && std::isfinite(*Value) ? Value : std::nullopt;
}

std::string ZeroPad(int Number, int Width)
{
    return fmt::format("{:0{}}", Number, Width);
}

std::u32string ToUtf32(std::string_view Text)
{
    std::u32string Result;
    Result.reserve(Text.size());
    while (!Text.empty())
        Result += TakeCharacter(Text);
    return Result;
}

std::u16string ToUtf16(std::string_view Text)
{
    std::u16string Result;
    for (const char32_t Code : ToUtf32(Text)) {
        if (Code < FirstPairedCode) {
            Result += static_cast<char16_t>(Code);
        } else {
            Result += static_cast<char16_t>(FirstHighSurrogate + ((Code - FirstPairedCode) >> 10));
            Result += static_cast<char16_t>(FirstLowSurrogate + (Code & 0x3FF));
        }
    }
    return Result;
}

std::string ToUtf8(std::u32string_view Text)
{
    constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string Result;
    for (const char32_t Code : Text) {
        const int Following = Code < 0x80 ? 0 : Code < 0x800 ? 1 : Code < FirstPairedCode ? 2 : 3;
        Result += static_cast<char>(LeadMarks[Following] | Code >> 6 * Following);
        for (int Rest = Following - 1; Rest >= 0; --Rest)
            Result += static_cast<char>(0x80 | (Code >> 6 * Rest & 0x3F));
    }
    return Result;
}

std::string ToUtf8(std::u16string_view Text)
{
    std::u32string Codes;
    for (const char16_t Unit : Text) {
        if (IsSurrogate(Unit, FirstLowSurrogate) && !Codes.empty() && IsSurrogate(Codes.back(), FirstHighSurrogate))
            Codes.back() = FirstPairedCode + ((Codes.back() - FirstHighSurrogate) << 10) + (Unit - FirstLowSurrogate);
        else
            Codes += Unit;
    }
    return ToUtf8(Codes);
}
