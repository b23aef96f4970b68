#include "Plotwright/Model/MapFilter.h"

#include "Base/Text.h"
#include "Base/WideText.h"

namespace Plotwright {

namespace {

constexpr int MostPlayers = 32;

} // namespace

bool TMapFilter::Passes(const TMapItem& Map) const
{
    const int Wanted = ParseInt(Players).value_or(-1);
    if (Wanted >= 0 && Wanted <= MostPlayers && Map.OriginCount != Wanted)
        return false;

    const auto Matches = [this](bool IsSearched, const std::string& Field) {
        return !IsSearched || WideLowerCase(Field).find(WideLowerCase(Text)) != std::string::npos;
    };
    return Matches(InName, Map.Name) && Matches(InAuthor, Map.Author) && Matches(InFileName, Map.Key);
}

} // namespace Plotwright
