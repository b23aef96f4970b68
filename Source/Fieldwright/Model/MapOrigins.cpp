#include "Fieldwright/Model/MapOrigins.h"

namespace Fieldwright {

TMapOrigin* TMapOrigins::GetItem(int Index)
{
    return IsIndexOf(Index, Map.Origins) ? &Map.Origins[Index] : nullptr;
}

int TMapOrigins::IndexOfCell(TPoint Cell) const
{
    const auto Found = std::ranges::find(Map.Origins, Cell, &TMapOrigin::Pos);
    return Found == Map.Origins.end() ? NoOrigin : static_cast<int>(Found - Map.Origins.begin());
}

int TMapOrigins::Add(TPoint Cell, TOriginType Type)
{
    if (Count() >= MaxOrigins)
        return NoOrigin;
    Map.Origins.push_back({Cell, Type});
    return Count() - 1;
}

void TMapOrigins::Delete(int Index)
{
    if (GetItem(Index))
        Map.Origins.erase(Map.Origins.begin() + Index);
    Selected = NoOrigin;
}

void TMapOrigins::Clear()
{
    Map.Origins.clear();
    Selected = NoOrigin;
}

int TMapOrigins::RemoveInvalid()
{
    const auto IsInvalid = [this](const TMapOrigin& Origin) { return !FindPresent(Map.Cells, Origin.Pos); };
    const auto Removed = static_cast<int>(std::erase_if(Map.Origins, IsInvalid));
    if (Removed > 0)
        Selected = NoOrigin;
    return Removed;
}

} // namespace Fieldwright
