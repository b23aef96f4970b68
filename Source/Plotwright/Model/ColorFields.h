#pragma once

#include "Framework/Pixmap.h"
#include "Plotwright/Model/ColorsHSL.h"

namespace Plotwright {

/// One of the colour picker's pictures: it shows a colour, and the mouse changes the colour on it.
class TColorField {
public:
    virtual ~TColorField() = default;

    virtual TPoint Size() const = 0;
    virtual TPixmap Paint(THSLColor Color) const = 0;

    /// The button goes down.
    virtual THSLColor Press(THSLColor Color, TPoint Mouse) { return Drag(Color, Mouse); }

    /// The mouse moves with the button held, perhaps far outside the picture.
    virtual THSLColor Drag(THSLColor Color, TPoint Mouse) const = 0;
};

/// A ring of hues around a square of saturation and lightness. A drag stays with the one on which it began.
class THueField final : public TColorField {
public:
    THueField();

    TPoint Size() const override { return {200, 200}; }
    TPixmap Paint(THSLColor Color) const override;
    THSLColor Press(THSLColor Color, TPoint Mouse) override;
    THSLColor Drag(THSLColor Color, TPoint Mouse) const override;

private:
    enum class TGrip { None, Ring, Square };

    TPixmap Ring;
    TGrip Grip = TGrip::None;
};

/// From black at the top to white at the bottom.
class TLightnessStrip final : public TColorField {
public:
    TPoint Size() const override { return {20, 222}; }
    TPixmap Paint(THSLColor Color) const override;
    THSLColor Drag(THSLColor Color, TPoint Mouse) const override;
};

/// From the pure hue at the left to grey at the right.
class TSaturationStrip final : public TColorField {
public:
    TPoint Size() const override { return {200, 20}; }
    TPixmap Paint(THSLColor Color) const override;
    THSLColor Drag(THSLColor Color, TPoint Mouse) const override;
};

/// Hues from left to right, lightness from top to bottom.
class THueLightnessField final : public TColorField {
public:
    TPoint Size() const override { return {143, 127}; }
    TPixmap Paint(THSLColor Color) const override;
    THSLColor Drag(THSLColor Color, TPoint Mouse) const override;
};

/// Rows of ready-made colours, from pastel to dark, above a row of greys.
class TSwatchPalette final : public TColorField {
public:
    TPoint Size() const override;
    TPixmap Paint(THSLColor) const override;
    THSLColor Press(THSLColor Color, TPoint Mouse) override;
    THSLColor Drag(THSLColor Color, TPoint) const override { return Color; }
};

} // namespace Plotwright
