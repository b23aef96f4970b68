#pragma once

#include <string>
#include <string_view>

/// The text with the letters of every script in lower case. Names that people write are sorted and
/// searched in this form; keys and file names need no more than `LowerCase`.
std::string WideLowerCase(std::string_view Text);
