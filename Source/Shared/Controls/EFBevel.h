#pragma once

#include "Base/Color.h"

#include <QWidget>

struct TBevelStyle {
    TColor TopLeftColor = 0xFFB6C6D6;
    TColor TopRightColor = 0xFF8898A8;
    TColor BottomLeftColor = 0xFFA4B6C8;
    TColor BottomRightColor = 0xFF6E7E8F;
    TColor BorderColor = 0xFFE0E9FA;
    bool ShowBorder = true;
    bool ShowInnerBorder = true;
};

/// A panel shaded between four corner colours. Give it a layout to put controls on it.
class TEFBevel : public QWidget {
public:
    explicit TEFBevel(const TBevelStyle& InitialStyle = {}, QWidget* Parent = nullptr);

    void SetStyle(const TBevelStyle& NewStyle);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TBevelStyle Style;
};
