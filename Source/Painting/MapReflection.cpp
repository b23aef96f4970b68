#include "Painting/MapReflection.h"

namespace {

/// One of the four animations: slow or quick, over a cell or over a large slot.
struct TSweep {
    bool OnSlot;
    bool IsQuick;
    TImage TBoardImages::*Image;
    int FirstFrame;
    int FrameCount;
    float Alpha;
};

constexpr TSweep Sweeps[] = {
    {false, false, &TBoardImages::Reflection, 0, 20, 40},
    {false, true, &TBoardImages::Reflection2, 0, 10, 84},
    {true, false, &TBoardImages::BgReflection, 0, 20, 40},
    {true, true, &TBoardImages::BgReflection, 20, 10, 64},
};

bool Suits(const TSweep& Sweep, TCellKind Kind)
{
    return Kind != TCellKind::SlotRing && Sweep.OnSlot == (Kind == TCellKind::SlotCentre);
}

} // namespace

TGlint TMapReflection::NewGlint(const TMapCell& Cell, bool KeepPhase)
{
    TGlint Glint;
    const float Seconds = 8 + 7 * Random();
    Glint.IsQuick = Random.Chance(0.5);
    Glint.Speed = (Random() + 1) * (Glint.IsQuick ? 0.015f : 0.0075f);
    Glint.Period = Round(Seconds * TicksPerSecond) / (Cell.Kind == TCellKind::SlotCentre ? 2 : 1);
    if (!KeepPhase)
        Glint.Timer = Random(Glint.Period);
    return Glint;
}

void TMapReflection::Draw(const TBoardPainter& Painter, const TCellStrength& SlotStrength) const
{
    for (const TSweep& Sweep : Sweeps) {
        for (const auto& [Pos, Screen, Cell] : Painter.PresentCells) {
            const TGlint& Glint = Glints[Pos];
            if (!Glint.IsVisible() || Glint.IsQuick != Sweep.IsQuick || !Suits(Sweep, Cell.Kind))
                continue;
            const int Frame = Sweep.FirstFrame + Glint.Frame(Sweep.FrameCount);
            const float Strength = Sweep.OnSlot && SlotStrength ? SlotStrength(Pos) : 1;
            Painter.Canvas.Draw(Painter.Images.*Sweep.Image, Frame, Sweep.OnSlot ? SlotBox(Screen) : CellBox(Screen),
                                WithAlpha(White, Round(Sweep.Alpha * Strength)), Blend::Additive);
        }
    }
}
