#include "Packer/Sheets/Rasterizer.h"

#include <librsvg/rsvg.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace Packer {
namespace {

[[noreturn]] void Throw(GError* Error)
{
    const std::string Reason = Error->message;
    g_error_free(Error);
    throw std::runtime_error(Reason);
}

/// The pixels come out premultiplied, as cairo keeps them.
TPixmap Render(std::string_view Svg, TPoint Size)
{
    GError* Error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> Document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(Svg.data()), Svg.size(), &Error), g_object_unref);
    if (!Document)
        Throw(Error);

    TPixmap Picture(Size);
    cairo_surface_t* Surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(Picture.Row(0)), CAIRO_FORMAT_ARGB32, Size.X, Size.Y, Size.X * sizeof(TColor));
    cairo_t* Context = cairo_create(Surface);
    const RsvgRectangle Viewport{0, 0, static_cast<double>(Size.X), static_cast<double>(Size.Y)};
    const bool Rendered = rsvg_handle_render_document(Document.get(), Context, &Viewport, &Error);
    cairo_destroy(Context);
    cairo_surface_destroy(Surface);
    if (!Rendered)
        Throw(Error);
    return Picture;
}

/// The mean of a square of premultiplied pixels, as a straight colour.
TColor Average(const TPixmap& Picture, TPoint TopLeft, int Side)
{
    int Red = 0, Green = 0, Blue = 0, Alpha = 0;
    for (int Y = 0; Y < Side; ++Y) {
        for (int X = 0; X < Side; ++X) {
            const TColor Pixel = Picture[TopLeft + TPoint{X, Y}];
            Red += RedOf(Pixel);
            Green += GreenOf(Pixel);
            Blue += BlueOf(Pixel);
            Alpha += AlphaOf(Pixel);
        }
    }
    if (Alpha == 0)
        return 0;

    const auto Straight = [Alpha](int Sum) { return (Sum * 255 + Alpha / 2) / Alpha; };
    const int Area = Side * Side;
    return MakeColor(Straight(Red), Straight(Green), Straight(Blue), (Alpha + Area / 2) / Area);
}

} // namespace

TPixmap RasterizeSvg(std::string_view Svg, TPoint Size, int Oversample)
{
    const TPixmap Large = Render(Svg, Size * Oversample);
    TPixmap Picture(Size);
    for (int Y = 0; Y < Size.Y; ++Y) {
        for (int X = 0; X < Size.X; ++X)
            Picture[{X, Y}] = Average(Large, TPoint{X, Y} * Oversample, Oversample);
    }
    return Picture;
}

} // namespace Packer
