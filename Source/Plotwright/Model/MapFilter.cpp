#include "Plotwright/Model/MapFilter.h"

#include "Base/Text.h"

#include <QString>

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
        return !IsSearched || QString::fromStdString(Field).contains(QString::fromStdString(Text), Qt::CaseInsensitive);
    };
    return Matches(InName, Map.Name) && Matches(InAuthor, Map.Author) && Matches(InFileName, Map.Key);
}

} // namespace Plotwright
