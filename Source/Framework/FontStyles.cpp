#include "Framework/FontStyles.h"

#include "Base/Text.h"

void TFontStyles::Add(std::string_view Name, TGradient Colors)
{
    Styles[LowerCase(Name)] = Colors;
}

std::optional<TGradient> TFontStyles::Find(std::string_view Name) const
{
    const auto Found = Styles.find(LowerCase(Name));
    return Found == Styles.end() ? std::nullopt : std::optional(Found->second);
}

std::vector<TStyledChar> TFontStyles::Apply(std::string_view Text) const
{
    const std::u32string Codes = ToUtf32(Text);
    std::vector<TStyledChar> Characters;
    Characters.reserve(Codes.size());
    std::optional<TGradient> Style;
    for (std::size_t Index = 0; Index < Codes.size(); ++Index) {
        const std::size_t Close = Codes[Index] == U'<' && !Styles.empty() ? Codes.find(U'>', Index) : Codes.npos;
        if (Close != Codes.npos) {
            const std::string Name = ToUtf8(Codes.substr(Index + 1, Close - Index - 1));
            if (const std::optional<TGradient> Named = Find(Name); Named || Name == "/") {
                Style = Named;
                Index = Close;
                continue;
            }
        }
        Characters.push_back({Codes[Index], Style});
    }
    return Characters;
}
