#include "Framework/Widgets/Pictures.h"

#include "Platform/Files.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstring>

QImage ToQImage(const TPixmap& Picture)
{
    const auto* Bytes = reinterpret_cast<const uchar*>(Picture.Row(0));
    return QImage(Bytes, Picture.Size().X, Picture.Size().Y, QImage::Format_ARGB32).copy();
}

TPixmap ToPixmap(const QImage& Picture)
{
    const QImage Converted = Picture.convertToFormat(QImage::Format_ARGB32);
    TPixmap Pixels({Converted.width(), Converted.height()});
    for (int Y = 0; Y < Converted.height(); ++Y)
        std::memcpy(Pixels.Row(Y), Converted.constScanLine(Y), Converted.width() * sizeof(TColor));
    return Pixels;
}

std::optional<TPixmap> LoadPicture(const std::filesystem::path& File)
{
    // The content knows better than the name: Qt expects no file header in a ".dib", yet most have one.
    QImageReader Reader(QString::fromStdString(File.string()));
    Reader.setDecideFormatFromContent(true);
    const QImage Picture = Reader.canRead() ? Reader.read() : QImageReader(Reader.fileName()).read();
    return Picture.isNull() ? std::nullopt : std::optional(ToPixmap(Picture));
}

bool SavePng(const TPixmap& Picture, const std::filesystem::path& File)
{
    QBuffer Png;
    return ToQImage(Picture).save(&Png, "PNG")
           && WriteFile(File, AsBytes({Png.data().constData(), static_cast<std::size_t>(Png.size())}));
}
