#include "Framework/Pixmap.h"

TPixmap::TPixmap(TPoint Size, TColor Color)
    : Extent{std::max(Size.X, 0), std::max(Size.Y, 0)},
      Storage(static_cast<std::size_t>(Extent.X) * Extent.Y + SparePixels)
{
    std::ranges::fill(Pixels(), Color);
}

void TPixmap::Paste(const TPixmap& Source, TPoint TopLeft)
{
    const TRect Covered = Bounds().Intersection(TRect::At(TopLeft, Source.Size()));
    if (Covered.IsEmpty())
        return;
    for (int Y = Covered.Top; Y < Covered.Bottom(); ++Y)
        std::copy_n(Source.Row(Y - TopLeft.Y) + (Covered.Left - TopLeft.X), Covered.Width, Row(Y) + Covered.Left);
}

bool TPixmap::operator==(const TPixmap& Other) const
{
    return Extent == Other.Extent && std::ranges::equal(Pixels(), Other.Pixels());
}
