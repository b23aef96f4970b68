#pragma once

#include "Shared/Controls/EFBevel.h"

namespace ConfigUtility {

/// The head of the window: the game's name under a night sky, with a tide of glass cells rising
/// from the right.
class TBanner : public TEFBevel {
public:
    TBanner();

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void DrawStars(QPainter& Painter) const;
    void DrawTide(QPainter& Painter) const;
    void DrawTitle(QPainter& Painter) const;
};

} // namespace ConfigUtility
