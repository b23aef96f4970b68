#include "GameView.h"

#include "Framework/Widgets/Device.h"

namespace {

bool IsShadeOf(TColor Pixel, TColor Color)
{
    constexpr int Darkest = 80;
    int WeakestOwn = 255;
    int StrongestOther = 0;
    for (const auto ChannelOf : {RedOf, GreenOf, BlueOf}) {
        if (ChannelOf(Color) > 0)
            WeakestOwn = std::min(WeakestOwn, ChannelOf(Pixel));
        else
            StrongestOther = std::max(StrongestOther, ChannelOf(Pixel));
    }
    return WeakestOwn >= Darkest && 3 * StrongestOther < WeakestOwn;
}

} // namespace

TPatch TGameView::Find(TColor Color, const TRect& Within) const
{
    const QImage Shown = Grab();
    if (Shown.isNull())
        throw std::runtime_error("The game's window has gone.");
    const TRect Place = FrameInWindow(Shown);
    const QImage Frame = Shown.copy(Place.Left, Place.Top, Place.Width, Place.Height).scaled(FrameSize.X, FrameSize.Y);

    int Area = 0;
    TPoint Sum{0, 0};
    for (int Y = Within.Top; Y < Within.Bottom(); ++Y) {
        for (int X = Within.Left; X < Within.Right(); ++X) {
            if (IsShadeOf(Frame.pixel(X, Y), Color)) {
                ++Area;
                Sum += {X, Y};
            }
        }
    }
    return {Area, Sum / std::max(Area, 1)};
}

TPoint TGameView::AwaitPatch(const QString& What, TColor Color, const TRect& Within, int LeastArea) const
{
    constexpr float Tremble = 2;
    TPatch Seen;
    Await(What, [&] {
        const TPatch Before = std::exchange(Seen, Find(Color, Within));
        return Seen.Area >= LeastArea && Distance(Seen.Centre, Before.Centre) <= Tremble;
    });
    return Seen.Centre;
}

void TGameView::ClickUntil(const QString& What, TPoint Position, const std::function<bool()>& HasWorked) const
{
    const TRect Place = FrameInWindow(Grab());
    Await(What, [&] {
        Click(Place.TopLeft() + Round(TVec2(Position) * Ratio(Place.Width, FrameSize.X)));
        return HasWorked();
    });
}

TRect TGameView::FrameInWindow(const QImage& Shown) const
{
    return Letterbox(FrameSize, {Shown.width(), Shown.height()});
}
