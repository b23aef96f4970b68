#pragma once

#include "Framework/Pixmap.h"
#include "Platform/Files.h"

class QPixmap;

namespace Plotwright {

// Banners come cut to the hexagon in which the game's list sets them.

TPixmap DefaultBanner();

/// The default banner when the file is no picture.
TPixmap LoadBannerFromFile(const TPath& File);

/// The banner on grey, in a thin frame.
QPixmap BannerPreview(const TPixmap& Banner);

} // namespace Plotwright
