#pragma once

#include "Framework/Pixmap.h"
#include "Platform/Files.h"

namespace Plotwright {

// The banner is the picture by which the game's list shows a scenario.

inline constexpr int BannerSide = 128;
inline constexpr TPoint BannerSize{BannerSide, BannerSide};

/// What shows where a picture leaves the banner bare.
inline constexpr TColor BannerGrey = 0xFF808080;

/// The picture, which must not be empty, as large as fits and centred on grey.
TPixmap FitBanner(const TPixmap& Picture);

/// Keeps the banner where the mask, of the same size, is bright.
TPixmap ApplyBannerMask(TPixmap Banner, const TPixmap& Mask);

/// Nothing when the archive has none, or one of another format or size.
std::optional<TPixmap> LoadBanner(const TPath& Archive);
bool SaveBanner(const TPath& Archive, const TPixmap& Banner);

} // namespace Plotwright
