#include "Shared/Text/TextFormat.h"

#include <fmt/printf.h>

#include <algorithm>

namespace {

/// The letter that each alternative of TFormatArgument::Value fills, in their order.
constexpr std::string_view Conversions = "sdf";

/// Keeps a pattern from asking for megabytes of padding.
constexpr std::size_t MaxDigits = 2;

std::size_t SkipDigits(std::string_view Text, std::size_t From)
{
    return std::min({Text.find_first_not_of("0123456789", From), From + MaxDigits, Text.size()});
}

/// The placeholder that a text starting with "%" opens, up to where its letter should stand.
std::string_view LeadingPlaceholder(std::string_view Text)
{
    std::size_t Letter = SkipDigits(Text, 1);
    if (Text.substr(Letter).starts_with('.'))
        Letter = SkipDigits(Text, Letter + 1);
    return Text.substr(0, Letter + 1);
}

} // namespace

std::optional<std::string> FormatChecked(std::string_view Pattern, std::initializer_list<TFormatArgument> Arguments)
{
    std::string Result;
    const TFormatArgument* Next = Arguments.begin();

    for (std::size_t Mark = Pattern.find('%'); Mark != std::string_view::npos; Mark = Pattern.find('%')) {
        Result += Pattern.substr(0, Mark);
        const std::string_view Placeholder = LeadingPlaceholder(Pattern.substr(Mark));
        Pattern.remove_prefix(Mark + Placeholder.size());

        if (Placeholder == "%%") {
            Result += '%';
            continue;
        }
        if (Next == Arguments.end() || Placeholder.back() != Conversions[Next->Value.index()])
            return std::nullopt;
        Result += std::visit([&](auto Value) { return fmt::sprintf(Placeholder, Value); }, Next->Value);
        ++Next;
    }
    return Result.append(Pattern);
}
