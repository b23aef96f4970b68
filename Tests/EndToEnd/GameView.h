#pragma once

#include "Base/Color.h"
#include "Base/Rect.h"
#include "Desktop.h"

/// The pixels of one colour in a part of the game's frame.
struct TPatch {
    int Area = 0;
    TPoint Centre{0, 0};
};

/// The game's window as a player sees it. Positions are those of the frame, however it is scaled.
class TGameView : public TWindow {
public:
    explicit TGameView(TPoint Resolution) : TWindow("Miravel Tides"), FrameSize(Resolution) {}

    /// The colour is one whose channels are all or nothing; any clear shade of it counts.
    TPatch Find(TColor Color, const TRect& Within) const;

    /// Waits until so many pixels of the colour are there and have come to rest.
    TPoint AwaitPatch(const QString& What, TColor Color, const TRect& Within, int LeastArea) const;

    /// A screen that is still fading in ignores clicks, so a player tries again.
    void ClickUntil(const QString& What, TPoint Position, const std::function<bool()>& HasWorked) const;

private:
    TRect FrameInWindow(const QImage& Shown) const;

    TPoint FrameSize;
};
