#include "Shared/Maps/MapFloors.h"

int TMapFloors::Add(TRandom& Random)
{
    const int Index = Count();
    Items.emplace_back().EditorColor = TerritoryColor(IsCellColor(Index) ? Index : Random(CellColorCount));
    return Index;
}

void TMapFloors::Delete(int Index)
{
    if (Has(Index))
        Items.erase(Items.begin() + Index);
}
