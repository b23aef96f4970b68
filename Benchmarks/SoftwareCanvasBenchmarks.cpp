#include "Base/Random.h"
#include "Framework/Software/SoftwareCanvas.h"

#include <benchmark/benchmark.h>

namespace {

constexpr TPoint ScreenSize{800, 600};
constexpr TColor Tint = 0xFF75B0FF;

/// Patterns in which no pixel is empty or opaque, so that no short cut can flatter the figures.
TImage MakeImage(TPoint PatternSize, int Count = 1, TImageOptions Options = {})
{
    TRandom Random(1);
    TPixmap Sheet({PatternSize.X * Count, PatternSize.Y});
    for (TColor& Pixel : Sheet.Pixels())
        Pixel = MakeColor(Random(256), Random(256), Random(256), 1 + Random(254));
    return TImage({Sheet, PatternSize, Count}, Options);
}

void MeasureFrames(benchmark::State& State, const std::function<void(TCanvas&)>& Draw)
{
    TSoftwareCanvas Canvas;
    for ([[maybe_unused]] const auto Iteration : State) {
        Canvas.BeginFrame(ScreenSize, 0xFF201E2B);
        Draw(Canvas);
        benchmark::DoNotOptimize(Canvas.Frame().Row(0));
    }
}

void Board(benchmark::State& State)
{
    constexpr TPoint Cells{38, 33};
    const TImage Crystals = MakeImage({20, 23}, 6);
    const TImage Glow = MakeImage({50, 50});
    MeasureFrames(State, [&](TCanvas& Canvas) {
        for (int Cell = 0; Cell < Cells.X * Cells.Y; ++Cell) {
            const int Row = Cell / Cells.X;
            const TVec2 Position(Cell % Cells.X * 20 + Row % 2 * 10, Row * 17);
            const TQuad Place(Position, Crystals.PatternSize());
            Canvas.Draw(Crystals, Cell % 6, Place, Tint);
            Canvas.Draw(Crystals, Row % 6, Place, AtAlpha(Tint, 128));
            Canvas.Draw(Crystals, 0, Place, AtAlpha(Tint, 96), Blend::Additive);
            if (Cell % 4 == 0)
                Canvas.Draw(Glow, 0, TQuad(Position - TVec2(15, 13.5), Glow.PatternSize()), AtAlpha(Tint, 64),
                            Blend::Additive);
        }
    });
}

void Cover(benchmark::State& State)
{
    MeasureFrames(State, [](TCanvas& Canvas) { Canvas.Fill(Canvas.Bounds(), {0x80C0C6CD, 0x40000000}); });
}

void FourColorCover(benchmark::State& State)
{
    MeasureFrames(State, [](TCanvas& Canvas) { Canvas.Fill(Canvas.Bounds(), {0x80C0C6CD, 0x40000000, Tint, White}); });
}

void ScaledBackdrop(benchmark::State& State)
{
    const TImage Backdrop = MakeImage({512, 512});
    MeasureFrames(State, [&](TCanvas& Canvas) { Canvas.Draw(Backdrop, 0, Canvas.Bounds(), AtAlpha(White, 128)); });
}

void RotatedBackdrop(benchmark::State& State)
{
    const TImage Backdrop = MakeImage({512, 512});
    MeasureFrames(State, [&](TCanvas& Canvas) {
        Canvas.Draw(Backdrop, 0, TQuad::Around(ScreenSize / 2, 1000).Rotated(0.5f), AtAlpha(White, 128));
    });
}

void Stars(benchmark::State& State)
{
    const TImage Star = MakeImage({32, 32}, 1, {.MipMapped = true});
    MeasureFrames(State, [&](TCanvas& Canvas) {
        TRandom Random(2);
        for (int Count = 0; Count < 4096; ++Count) {
            const TVec2 Centre = TVec2{Random(), Random()} * ScreenSize;
            Canvas.Draw(Star, 0, TQuad::Around(Centre, 4 + 10 * Random()), Tint, Blend::Additive);
        }
    });
}

BENCHMARK(Board)->Name("SoftwareCanvas/Board")->Unit(benchmark::kMillisecond);
BENCHMARK(Cover)->Name("SoftwareCanvas/Cover")->Unit(benchmark::kMillisecond);
BENCHMARK(FourColorCover)->Name("SoftwareCanvas/FourColorCover")->Unit(benchmark::kMillisecond);
BENCHMARK(ScaledBackdrop)->Name("SoftwareCanvas/ScaledBackdrop")->Unit(benchmark::kMillisecond);
BENCHMARK(RotatedBackdrop)->Name("SoftwareCanvas/RotatedBackdrop")->Unit(benchmark::kMillisecond);
BENCHMARK(Stars)->Name("SoftwareCanvas/Stars")->Unit(benchmark::kMillisecond);

} // namespace
