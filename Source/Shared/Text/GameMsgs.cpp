#include "Shared/Text/GameMsgs.h"

#include "Base/Text.h"
#include "Shared/Archive/ArchiveAccess.h"

#include <algorithm>

namespace {

constexpr std::string_view MissingText = "[Missing Text]";
constexpr std::size_t LongestKeyLine = 255;

constexpr std::string_view LittleEndianMark = "\xFF\xFE";
constexpr std::string_view BigEndianMark = "\xFE\xFF";
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::string DecodeUtf16(TByteView Bytes, bool BigEndian)
{
    std::u16string Units;
    for (std::size_t Index = 0; Index + 1 < Bytes.size(); Index += 2) {
        const int First = Bytes[Index];
        const int Second = Bytes[Index + 1];
        Units += static_cast<char16_t>(BigEndian ? First << 8 | Second : Second << 8 | First);
    }
    return ToUtf8(Units);
}

std::string DecodeText(TByteView Bytes)
{
    std::string_view Text = AsText(Bytes);
    if (Text.starts_with(LittleEndianMark) || Text.starts_with(BigEndianMark))
        return DecodeUtf16(Bytes.subspan(BigEndianMark.size()), Text.starts_with(BigEndianMark));
    if (Text.starts_with(Utf8Mark))
        Text.remove_prefix(Utf8Mark.size());

    // The round trip turns 8-bit letters into UTF-8.
    return ToUtf8(ToUtf32(Text));
}

/// The key that a line opens, which may be empty; nothing for any other kind of line.
std::optional<std::string_view> KeyOfLine(std::string_view Line)
{
    const std::size_t Close = Line.find(']');
    if (!Line.starts_with('[') || Close == Line.npos || Close < 2 || ToUtf16(Line).size() > LongestKeyLine)
        return std::nullopt;
    return Trim(Line.substr(1, Close - 1));
}

std::vector<TMessageItem> ParseItems(std::string Text)
{
    std::ranges::replace(Text, '\r', '\n');

    std::vector<TMessageItem> Items;
    for (const std::string_view RawLine : Split(Text, '\n')) {
        const std::string_view Line = Trim(RawLine);
        if (Line.empty() || Line.starts_with(';'))
            continue;
        if (const std::optional<std::string_view> Key = KeyOfLine(Line)) {
            Items.push_back({std::string(*Key), {}});
        } else if (!Items.empty()) {
            std::string& Open = Items.back().Text;
            Open.append(Open.empty() ? "" : " ").append(Line);
        }
    }
    std::erase_if(Items, [](const TMessageItem& Item) { return Item.Key.empty(); });
    return Items;
}

} // namespace

bool TGameMessages::LoadFromPath(TArchiveAccess& Access, std::string_view Path)
{
    const std::optional<TBytes> Bytes = Access.Read(Path);
    if (Bytes)
        LoadFromBytes(*Bytes);
    return Bytes.has_value();
}

void TGameMessages::LoadFromBytes(TByteView Bytes)
{
    std::ranges::move(ParseItems(DecodeText(Bytes)), std::back_inserter(Items));
    std::ranges::stable_sort(Items, SortsBefore, &TMessageItem::Key);
}

std::string TGameMessages::GetText(std::string_view Key) const
{
    const auto Found = std::ranges::lower_bound(Items, Key, SortsBefore, &TMessageItem::Key);
    if (Found != Items.end() && SameText(Found->Key, Key))
        return Found->Text;

    ReportFault(Key);
    return std::string(MissingText);
}

std::string TGameMessages::FormatList(std::string_view Key, std::initializer_list<TFormatArgument> Arguments) const
{
    const std::string Text = GetText(Key);
    const std::optional<std::string> Filled = FormatChecked(Text, Arguments);
    if (!Filled)
        ReportFault(Key);
    return Filled.value_or(Text);
}

void TGameMessages::ReportFault(std::string_view Key) const
{
    if (OnFault)
        OnFault(Key);
}
