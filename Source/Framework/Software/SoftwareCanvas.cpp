#include "Framework/Software/SoftwareCanvas.h"

#include "Framework/Software/Rasterizer.h"

TSoftwareCanvas::TSoftwareCanvas(TPoint Size, TColor ClearColor) : Rasterizer(std::make_unique<TRasterizer>())
{
    BeginFrame(Size, ClearColor);
}

TSoftwareCanvas::~TSoftwareCanvas() = default;

TPixmap TSoftwareCanvas::ReadFrame()
{
    return Pixels;
}

void TSoftwareCanvas::DrawFrame(const TPixmap& Other, const TRect& Area)
{
    TTexture Texture;
    Texture.Levels.push_back(Other);
    Submit({.Quad = Area, .Tints = White, .Texture = &Texture, .Source = Other.Bounds(), .Limits = Other.Bounds()});
}

void TSoftwareCanvas::Clear(TColor Color)
{
    if (Pixels.Size() == Size())
        std::ranges::fill(Pixels.Pixels(), Color);
    else
        Pixels = TPixmap(Size(), Color);
}

void TSoftwareCanvas::Submit(const TPrimitive& Primitive)
{
    Rasterizer->Draw(Pixels, ClipRect(), Primitive);
}
