#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// A text, a whole number or a real number on its way into a placeholder.
struct TFormatArgument {
    TFormatArgument(std::string_view Text) : Value(Text) {}
    TFormatArgument(const std::string& Text) : Value(std::string_view(Text)) {}
    TFormatArgument(const char* Text) : Value(std::string_view(Text)) {}
    TFormatArgument(std::integral auto Number) : Value(static_cast<std::int64_t>(Number)) {}
    TFormatArgument(double Number) : Value(Number) {}

    std::variant<std::string_view, std::int64_t, double> Value;
};

/// Fills the placeholders of a pattern that comes from data: "%s" takes a text, "%d" a whole
/// number, "%f" a real number, each with an optional width and precision as in "%1.3f"; "%%" is a
/// per cent sign. Gives nothing when a placeholder is malformed or does not suit its argument.
std::optional<std::string> FormatChecked(std::string_view Pattern, std::initializer_list<TFormatArgument> Arguments);
