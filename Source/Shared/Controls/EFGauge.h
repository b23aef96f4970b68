#pragma once

#include "Shared/Controls/GaugeLooks.h"

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;

/// A bar that shows a value. The user may drag it with the left button, or type it after a click
/// with the right one.
class TEFGauge : public QWidget {
public:
    explicit TEFGauge(QWidget* Parent = nullptr);

    double GetPosition() const { return Position; }
    void SetPosition(double Value);

    /// A limit that would leave the range empty is ignored.
    void SetMinValue(double Value);
    void SetMaxValue(double Value);

    TLookNFeel GetLookNFeel() const { return LookNFeel; }
    void SetLookNFeel(TLookNFeel Look);
    const TGaugeColors& GetColors() const { return Colors; }
    void SetColors(const TGaugeColors& NewColors);

    void SetShowInfo(bool Show);

    /// A pattern with one real-number placeholder, such as "%1.0f".
    void SetInfoFormat(std::string Format);
    void SetChangeable(bool Allowed);

    QSize sizeHint() const override;

    bool Editable = false;
    bool IntegerValues = false;

    /// Called after the user, not the program, has set the value.
    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void DrawBar(QPainter& Painter) const;
    QString InfoText() const;
    void DragTo(int X);
    void OpenEdit();
    void CommitEdit();
    void TakeUserValue(double Value);

    TLookNFeel LookNFeel = TLookNFeel::lfCustom;
    TGaugeColors Colors{};
    double MinValue = 0;
    double MaxValue = 1;
    double Position = 0;
    bool ShowInfo = true;
    std::string InfoFormat = "%1.3f";
    bool Changeable = false;
    bool Dragging = false;
    bool Typing = false;
    QLineEdit* Edit = nullptr;
};
