#pragma once

#include "Base/Color.h"
#include "Base/Rect.h"

#include <span>
#include <vector>

/// A picture in memory: 32-bit pixels, top row first, with no gap between rows.
class TPixmap {
public:
    /// So many pixels past the last one may be touched, so that vector code needs no special last block.
    static constexpr int SparePixels = 16;

    TPixmap() : TPixmap(TPoint{}) {}
    explicit TPixmap(TPoint Size, TColor Color = 0);

    TPoint Size() const { return Extent; }
    TRect Bounds() const { return TRect::At({}, Extent); }

    TColor* Row(int Y) { return Storage.data() + std::ptrdiff_t{Y} * Extent.X; }
    const TColor* Row(int Y) const { return Storage.data() + std::ptrdiff_t{Y} * Extent.X; }
    TColor& operator[](TPoint At) { return Row(At.Y)[At.X]; }
    TColor operator[](TPoint At) const { return Row(At.Y)[At.X]; }
    std::span<TColor> Pixels() { return {Row(0), Row(Extent.Y)}; }
    std::span<const TColor> Pixels() const { return {Row(0), Row(Extent.Y)}; }

    /// Replaces the pixels that `Source` covers when its top left corner lies at `TopLeft`.
    void Paste(const TPixmap& Source, TPoint TopLeft);

    bool operator==(const TPixmap& Other) const;

private:
    TPoint Extent;
    std::vector<TColor> Storage;
};
