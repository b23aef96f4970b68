#include "Game/Campaign/Rules/GameMinimap.h"

namespace Game {

TGameMinimap::TGameMinimap(const TScenario& Scenario)
    : TScenarioHeader(Scenario.Header), Cells(Scenario.Cells.Size()), Regions(Scenario.Regions)
{
    for (const TPoint Pos : Cells.Positions())
        Cells[Pos] = {Scenario.Cells[Pos]};
}

bool TGameMinimap::IsPresent(TPoint Pos) const
{
    return InRange(Pos) && Cells[Pos].Present;
}

int TGameMinimap::RegionAt(TPoint Pos) const
{
    return InRange(Pos) ? Cells[Pos].Region : NoRegion;
}

TMinimapItem TGameMinimap::ItemAt(TPoint Pos) const
{
    return InRange(Pos) ? Cells[Pos].Item : NoItem;
}

TColor TGameMinimap::RegionColor(TPoint Pos, bool Shaded) const
{
    const TColor Color = Regions.GetColor(RegionAt(Pos));
    if (!Shaded || !InRange(Pos))
        return Color;
    return MixColors(Color, Black, (FullMarkLevel - Cells[Pos].MarkLevel) / 6);
}

TColor TGameMinimap::RegionLightColor(TPoint Pos) const
{
    return Regions.GetLightColor(RegionAt(Pos));
}

} // namespace Game
