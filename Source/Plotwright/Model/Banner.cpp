#include "Plotwright/Model/Banner.h"

#include "Framework/ImageRecord.h"
#include "Plotwright/Model/ArchiveUtils.h"

namespace Plotwright {

namespace {

/// Where a pixel of a scaled row or column falls in the source: between two pixels, so far towards the second.
struct TSample {
    int First;
    int Second;
    float Fraction;
};

TSample SampleAt(int Index, int SourceLength, int Length)
{
    constexpr std::int64_t One = 1 << 16;
    const std::int64_t Position = Index * ((SourceLength - 1) * One / Length);
    const int First = static_cast<int>(Position / One);
    return {First, std::min(First + 1, SourceLength - 1), Ratio(static_cast<double>(Position % One), One)};
}

TPixmap ScaleBilinear(const TPixmap& Source, TPoint Size)
{
    TPixmap Scaled(Size);
    for (const TPoint Pixel : TCellRange::OfSize(Size)) {
        const TSample Across = SampleAt(Pixel.X, Source.Size().X, Size.X);
        const TSample Down = SampleAt(Pixel.Y, Source.Size().Y, Size.Y);
        const auto InRow = [&](int Y) {
            return LerpColors(Source[{Across.First, Y}], Source[{Across.Second, Y}], Across.Fraction);
        };
        Scaled[Pixel] = LerpColors(InRow(Down.First), InRow(Down.Second), Down.Fraction);
    }
    return Scaled;
}

int MaskBrightness(TColor Color)
{
    return (3 * RedOf(Color) + 8 * GreenOf(Color) + 5 * BlueOf(Color)) / 16;
}

} // namespace

TPixmap FitBanner(const TPixmap& Picture)
{
    const auto [Width, Height] = Picture.Size();
    const auto Fitted = [Longer = std::max(Width, Height)](std::int64_t Side) {
        return std::max(1, static_cast<int>(Side * BannerSide / Longer));
    };
    const TPoint Size{Fitted(Width), Fitted(Height)};

    TPixmap Banner(BannerSize, BannerGrey);
    Banner.Paste(Size == Picture.Size() ? Picture : ScaleBilinear(Picture, Size), BannerSize / 2 - Size / 2);
    return Banner;
}

TPixmap ApplyBannerMask(TPixmap Banner, const TPixmap& Mask)
{
    for (const TPoint Pixel : TCellRange::OfSize(Banner.Size()))
        Banner[Pixel] = AtAlpha(Banner[Pixel], MaskBrightness(Mask[Pixel]));
    return Banner;
}

std::optional<TPixmap> LoadBanner(const TPath& Archive)
{
    const std::optional<TBytes> Bytes = LoadRecord(Archive, BannerRecordKey);
    std::optional<TImageRecord> Record = Bytes ? ReadImageRecord(*Bytes) : std::nullopt;
    if (!Record || Record->Sheet.Size() != BannerSize)
        return std::nullopt;
    return std::move(Record->Sheet);
}

bool SaveBanner(const TPath& Archive, const TPixmap& Banner)
{
    return Banner.Size() == BannerSize
           && StoreRecord(Archive, BannerRecordKey, WriteImageRecord(TImageRecord::Single(Banner)), TRecordType::Image);
}

} // namespace Plotwright
