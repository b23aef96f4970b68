#pragma once

#include "Base/Color.h"

#include <QWidget>

struct TLabelStyle {
    TColor FontColor = 0xFFFFB300;
    TColor BorderColor = 0xFFF07C00;
    TColor ShadowColor = 0xFF271A0C;
    int ShadowDistance = 2;
    bool ShowBorder = true;
    bool ShowShadow = true;
};

/// A centred caption with an outline and a drop shadow.
class TEFLabel : public QWidget {
public:
    explicit TEFLabel(const QString& InitialCaption, const TLabelStyle& InitialStyle = {}, QWidget* Parent = nullptr);

    void SetCaption(const QString& NewCaption);
    void SetStyle(const TLabelStyle& NewStyle);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString Caption;
    TLabelStyle Style;
};
