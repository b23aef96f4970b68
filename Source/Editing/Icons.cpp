#include "Editing/Icons.h"

#include "Framework/Software/SoftwareCanvas.h"

#include <QImage>
#include <QPixmap>

QIcon EditorIcon(const QString& Name)
{
    return QPixmap(":/Icons/" + Name + ".png");
}

QIcon PaintedIcon(TPoint Size, const std::function<void(TCanvas&)>& Draw)
{
    // A canvas is opaque: how much of the ground shows through is the difference between two grounds.
    TSoftwareCanvas OnBlack(Size, Black);
    TSoftwareCanvas OnWhite(Size, White);
    Draw(OnBlack);
    Draw(OnWhite);
    const TPixmap Dark = OnBlack.ReadFrame();
    const TPixmap Light = OnWhite.ReadFrame();

    QImage Picture(Size.X, Size.Y, QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < Size.Y; ++Y) {
        for (int X = 0; X < Size.X; ++X) {
            const TColor Color = Dark[{X, Y}];
            const int Coverage = 255 - (GreenOf(Light[{X, Y}]) - GreenOf(Color));
            Picture.setPixel(X, Y, WithAlpha(Color, std::max({Coverage, RedOf(Color), BlueOf(Color)})));
        }
    }
    return QPixmap::fromImage(Picture);
}
