#pragma once

#include "Base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TXmlAttributes {
    /// Names are turned to lower case and character references in values are resolved.
    Normalized,
    /// Names and values are kept exactly as they stand in the file.
    Verbatim
};

/// An XML element with its attributes and child elements. A getter gives its default when the
/// attribute is missing or cannot be understood.
struct TXmlNode {
    struct TAttribute {
        std::string Name;
        std::string Value;
    };

    /// Always in lower case.
    std::string Name;
    std::vector<TAttribute> Attributes;
    std::vector<TXmlNode> Children;

    std::string Text(std::string_view Attribute) const;
    int Integer(std::string_view Attribute, int Default) const;

    /// "yes", "true", "no" or "false", in any case.
    bool Boolean(std::string_view Attribute, bool Default) const;
};

/// The first element of a well-formed document.
std::optional<TXmlNode> ParseXml(TByteView Bytes, TXmlAttributes Treatment = TXmlAttributes::Normalized);
