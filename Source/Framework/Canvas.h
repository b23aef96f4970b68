#pragma once

#include "Framework/Image.h"
#include "Framework/Quad.h"

#include <functional>

/// How a shape meets what lies below it.
enum class Blend {
    Normal = 1,
    /// Darkens by the shape's alpha; its colour plays no part.
    Shadow = 2,
    Additive = 3,
    /// Multiplies by one minus the shape's colour.
    InverseMultiply = 10
};

/// The one shape that a device has to draw: the triangles 0-1-2 and 0-2-3 of a quad. A pixel belongs
/// to it when its centre does. With Source = texel x tint, both premultiplied, the pixel becomes
/// Source + pixel x (1 - Source alpha); the tints are chosen so that this gives each blend.
struct TPrimitive {
    TQuad Quad;
    TCornerColors Tints;

    /// The pixel becomes pixel x (1 - Source) instead.
    bool Inverse = false;

    /// Null for a plain shape.
    const TTexture* Texture = nullptr;
    int Level = 0;

    /// Where the corners lie on that level, and the texels that filtering must not leave.
    TQuad Source;
    TRect Limits;
};

/// What everything is drawn on. Colours tint a picture, and later shapes cover earlier ones:
///
///     Canvas.Draw(Crystals, Frame, {Position, {20, 23}}, Faded(Color, 0.5f), Blend::Additive);
///     Canvas.Draw(Arrow, 0, TQuad::Around(Centre, 32).Rotated(Angle));
///     Canvas.Fill({0, Top, Width, 48}, {TopColor, BottomColor});
class TCanvas {
public:
    virtual ~TCanvas() = default;

    /// Starts a frame of one colour, with nothing clipped.
    void BeginFrame(TPoint Size, TColor ClearColor);

    /// Finishes what the device still holds back.
    virtual void Flush() {}

    /// The frame as drawn so far, opaque.
    virtual TPixmap ReadFrame() = 0;

    TPoint Size() const { return FrameSize; }
    TRect Bounds() const { return TRect::At({}, FrameSize); }
    const TRect& ClipRect() const { return Clip; }
    void SetClipRect(const TRect& Rect) { Clip = Rect.Intersection(Bounds()); }

    /// A pattern, stretched over a quad.
    void Draw(const TImage& Image, int Pattern, const TQuad& Quad, const TCornerColors& Colors = White,
              Blend Mode = Blend::Normal);

    /// Any rectangle of the image's sheet, given in pixels.
    void DrawPart(const TImage& Image, const TBox& Part, const TQuad& Quad, const TCornerColors& Colors = White,
                  Blend Mode = Blend::Normal);

    /// Any quad of the first pattern, given in coordinates of 0..1.
    void DrawMapped(const TImage& Image, const TQuad& Coordinates, const TQuad& Quad,
                    const TCornerColors& Colors = White, Blend Mode = Blend::Normal);

    void Fill(const TQuad& Quad, const TCornerColors& Colors, Blend Mode = Blend::Normal);

    /// Shades from the centre to the rim.
    void FillDisc(TVec2 Centre, float Radius, TColor CentreColor, TColor RimColor, Blend Mode = Blend::Normal);
    void FillRing(TVec2 Centre, float InnerRadius, float OuterRadius, TColor InnerColor, TColor OuterColor,
                  Blend Mode = Blend::Normal);

    /// One pixel wide; the pixel at its right or lower end is left out.
    void Line(TVec2 From, TVec2 To, TColor Color) { Line(From, To, Color, Color); }
    void Line(TVec2 From, TVec2 To, TColor FromColor, TColor ToColor);

    /// The outermost pixels of a box.
    void Outline(const TBox& Box, TGradient Colors);
    void Outline(const TBox& Box, TColor Color) { Outline(Box, TGradient{Color, Color}); }

    /// Whether mip-mapped images use their smaller copies.
    bool MipMapping = true;

    /// A picture that an image lacks is not drawn, but reported here; -1 stands for a part of the sheet.
    std::function<void(const TImage& Image, int Pattern)> OnMissingPattern;

protected:
    virtual void Clear(TColor Color) = 0;
    virtual void Submit(const TPrimitive& Primitive) = 0;

private:
    void DrawTextured(const TImage& Image, const TQuad& Source, const TRect& Limits, const TQuad& Quad,
                      const TCornerColors& Colors, Blend Mode);
    void ReportMissing(const TImage& Image, int Pattern) const;

    TPoint FrameSize;
    TRect Clip;
};

/// Keeps drawing inside a box, and inside the present clip rectangle, for as long as it lives.
class TClipScope {
public:
    TClipScope(TCanvas& Target, const TBox& Box);
    ~TClipScope() { Canvas.SetClipRect(Previous); }
    TClipScope(const TClipScope&) = delete;
    TClipScope& operator=(const TClipScope&) = delete;

private:
    TCanvas& Canvas;
    TRect Previous;
};
