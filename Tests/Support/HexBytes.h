#pragma once

#include "Base/Bytes.h"

#include <string>

/// The bytes that pairs of hexadecimal digits spell; blanks between pairs are for the reader.
inline TBytes HexBytes(std::string Digits)
{
    std::erase(Digits, ' ');
    TBytes Bytes;
    for (std::size_t Index = 0; Index < Digits.size(); Index += 2)
        Bytes.push_back(static_cast<std::uint8_t>(std::stoi(Digits.substr(Index, 2), nullptr, 16)));
    return Bytes;
}
