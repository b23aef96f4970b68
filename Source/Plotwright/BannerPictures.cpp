#include "Plotwright/BannerPictures.h"

#include "Base/Text.h"
#include "Framework/Widgets/Pictures.h"
#include "Plotwright/Model/Banner.h"
#include "Plotwright/Model/Targa.h"
#include "Shared/Controls/EmberfoldUtils.h"

#include <QPainter>
#include <QPixmap>

namespace Plotwright {

namespace {

constexpr TColor PreviewFrameColor = 0xFF897D60;

TPixmap BuiltInPicture(const QString& Name)
{
    return FitBanner(ToPixmap(QImage(":/Icons/" + Name + ".png")));
}

TPixmap Masked(TPixmap Banner)
{
    return ApplyBannerMask(std::move(Banner), BuiltInPicture("BannerMask"));
}

std::optional<TPixmap> LoadAnyPicture(const TPath& File)
{
    if (!SameText(File.extension().string(), ".tga"))
        return LoadPicture(File);
    const std::optional<TBytes> Bytes = ReadFile(File);
    return Bytes ? ReadTarga(*Bytes) : std::nullopt;
}

} // namespace

TPixmap DefaultBanner()
{
    return Masked(BuiltInPicture("DefaultBanner"));
}

TPixmap LoadBannerFromFile(const TPath& File)
{
    const std::optional<TPixmap> Picture = LoadAnyPicture(File);
    return Picture ? Masked(FitBanner(*Picture)) : DefaultBanner();
}

QPixmap BannerPreview(const TPixmap& Banner)
{
    QPixmap Preview(BannerSide + 2, BannerSide + 2);
    Preview.fill(QColor::fromRgb(BannerGrey));
    QPainter Painter(&Preview);
    Painter.drawImage(1, 1, ToQImage(Banner));
    DrawFrame(Painter, Preview.rect(), PreviewFrameColor);
    Painter.end();
    return Preview;
}

} // namespace Plotwright
