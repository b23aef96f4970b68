#include "Painting/MinimapReflection.h"

void TMinimapReflection::ResetAll(TPoint GridSize)
{
    Glints = TGrid<TGlint>(GridSize);
    for (const TPoint Pos : Glints.Positions())
        ResetCell(Pos, false);
}

const TGlint* TMinimapReflection::VisibleGlint(TPoint Pos) const
{
    const TGlint* Glint = Glints.Find(Pos);
    return Glint && Glint->IsVisible() ? Glint : nullptr;
}

void TMinimapReflection::ResetCell(TPoint Pos, bool KeepTimer)
{
    TGlint& Glint = Glints[Pos] = {};
    const float Seconds = 5 + 4 * Random();
    Glint.IsQuick = Random.Chance(0.5);
    Glint.Speed = (Random() + 1) * (Glint.IsQuick ? 0.02f : 0.01f);
    Glint.Period = Round(Seconds * TicksPerSecond);
    if (!KeepTimer)
        Glint.Timer = Random(Glint.Period);
}
