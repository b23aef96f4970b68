#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. Letter case is ignored in the ASCII sense only, whatever the locale.

std::string LowerCase(std::string_view Text);
bool SameText(std::string_view A, std::string_view B);

/// Whether one of the texts is the same, ignoring case.
bool ContainsText(const auto& Texts, std::string_view Text)
{
    for (const std::string_view Each : Texts)
        if (SameText(Each, Text))
            return true;
    return false;
}

/// Below, at or above 0 as `A` sorts before, with or after `B`, ignoring case.
int CompareText(std::string_view A, std::string_view B);

/// The order of `CompareText`, for sorting and searching.
inline bool SortsBefore(std::string_view A, std::string_view B)
{
    return CompareText(A, B) < 0;
}

/// Without leading and trailing blanks and control characters.
std::string_view Trim(std::string_view Text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view Text, char Separator);

/// Turns each backslash followed by an "n" into a line feed.
std::string ConvertLineBreaks(std::string_view Text);

/// The number that the whole text spells, blanks around it aside.
std::optional<int> ParseInt(std::string_view Text);

/// Likewise, with "." as the decimal mark; only finite numbers count.
std::optional<double> ParseFloat(std::string_view Text);

/// The number in decimal, with leading zeros up to the width.
std::string ZeroPad(int Number, int Width);

/// Bytes that are not valid UTF-8 are taken as Latin-1, so that old 8-bit texts stay readable.
std::u32string ToUtf32(std::string_view Text);
std::u16string ToUtf16(std::string_view Text);
std::string ToUtf8(std::u32string_view Text);
std::string ToUtf8(std::u16string_view Text);
