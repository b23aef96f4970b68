#pragma once

#include "Shared/Controls/EFBevel.h"

#include <QFont>

/// Gives a program's windows the family's style, colours, font and icon. Call it once, after the
/// application object exists.
void ApplyLook();

/// The bold face of captions and gauges.
QFont CaptionFont();

/// A pale bevel, on which ordinary controls and their labels read well.
inline constexpr TBevelStyle PanelStyle{.TopLeftColor = 0xFFFBFAFE,
                                        .TopRightColor = 0xFFF1EFF9,
                                        .BottomLeftColor = 0xFFF2F1F9,
                                        .BottomRightColor = 0xFFE2DFF0,
                                        .BorderColor = 0xFFBDB7D4,
                                        .ShowInnerBorder = false};

/// The deep violet behind titles.
inline constexpr TBevelStyle NightStyle{.TopLeftColor = 0xFF3B2D73,
                                        .TopRightColor = 0xFF1D1740,
                                        .BottomLeftColor = 0xFF261C52,
                                        .BottomRightColor = 0xFF120E28,
                                        .ShowBorder = false,
                                        .ShowInnerBorder = false};

/// A thin strip of old gold that sets one part of a window off from the next.
TEFBevel* NewGoldStrip();
