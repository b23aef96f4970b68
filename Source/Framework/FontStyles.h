#pragma once

#include "Base/Color.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// One character of a text, with the colours that a tag gave it.
struct TStyledChar {
    char32_t Code = 0;
    std::optional<TGradient> Style;
};

/// Named colours that a text switches to with "<name>" and leaves again with "</>".
class TFontStyles {
public:
    void Add(std::string_view Name, TGradient Colors);
    std::optional<TGradient> Find(std::string_view Name) const;

    /// The characters of a text without its tags. Brackets around anything but a style's name are
    /// ordinary characters.
    std::vector<TStyledChar> Apply(std::string_view Text) const;

private:
    std::map<std::string, TGradient> Styles;
};
