#pragma once

#include "Base/Color.h"

#include <QWidget>

#include <functional>

struct TColorBoxStyle {
    TColor OuterColor = 0xFF312C22;
    TColor InnerColor = 0xFFE3DFD7;
    TColor GridColor1 = 0xFF70604F;
    TColor GridColor2 = 0xFF504438;
    int GridSize = 16;
};

/// A colour swatch whose transparency shows a checkerboard.
class TEFColorBox : public QWidget {
public:
    explicit TEFColorBox(QWidget* Parent = nullptr);

    TColor GetColor() const { return Color; }
    void SetColor(TColor NewColor);
    void SetStyle(const TColorBoxStyle& NewStyle);

    QSize sizeHint() const override;

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void DrawCheckerboard(QPainter& Painter) const;

    TColor Color = 0x80DCCEB2;
    TColorBoxStyle Style;
};
