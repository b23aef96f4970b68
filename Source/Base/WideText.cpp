#include "Base/WideText.h"

#include "Base/Text.h"

#include <locale>
#include <stdexcept>

namespace {

/// Never the user's own locale, so that a list has the same order everywhere.
std::locale UnicodeLocale()
{
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

} // namespace

std::string WideLowerCase(std::string_view Text)
{
    static_assert(sizeof(wchar_t) == sizeof(char32_t));
    static const std::locale Unicode = UnicodeLocale();

    std::u32string Characters = ToUtf32(Text);
    for (char32_t& Character : Characters)
        Character = static_cast<char32_t>(std::tolower(static_cast<wchar_t>(Character), Unicode));
    return ToUtf8(Characters);
}
