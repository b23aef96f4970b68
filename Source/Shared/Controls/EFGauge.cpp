#include "Shared/Controls/EFGauge.h"

#include "Shared/Controls/EmberfoldUtils.h"
#include "Shared/Controls/Look.h"
#include "Shared/Text/TextFormat.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr TColor DisabledFrameColor = 0xFF808080;

bool IsEnterPress(const QEvent& Event)
{
    if (Event.type() != QEvent::KeyPress)
        return false;
    const int Key = static_cast<const QKeyEvent&>(Event).key();
    return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

} // namespace

TEFGauge::TEFGauge(QWidget* Parent) : QWidget(Parent)
{
    setFont(CaptionFont());
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetLookNFeel(TLookNFeel::lfWood);
}

void TEFGauge::SetPosition(double Value)
{
    Position = std::clamp(Value, MinValue, MaxValue);
    update();
}

void TEFGauge::SetMinValue(double Value)
{
    if (Value < MaxValue)
        MinValue = Value;
    update();
}

void TEFGauge::SetMaxValue(double Value)
{
    if (Value > MinValue)
        MaxValue = Value;
    update();
}

void TEFGauge::SetLookNFeel(TLookNFeel Look)
{
    SetColors(ColorsOfLook(Look).value_or(Colors));
    LookNFeel = Look;
}

void TEFGauge::SetColors(const TGaugeColors& NewColors)
{
    Colors = NewColors;
    LookNFeel = TLookNFeel::lfCustom;
    update();
}

void TEFGauge::SetShowInfo(bool Show)
{
    ShowInfo = Show;
    update();
}

void TEFGauge::SetInfoFormat(std::string Format)
{
    InfoFormat = std::move(Format);
    update();
}

void TEFGauge::SetChangeable(bool Allowed)
{
    Changeable = Allowed;
    setCursor(Changeable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize TEFGauge::sizeHint() const
{
    return {100, std::max(18, fontMetrics().height() + 4)};
}

void TEFGauge::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    GradientFillVertical3(Painter, rect().adjusted(1, 1, -1, -1), Colors.BackColorTop, Colors.BackColorMid,
                          Colors.BackColorBtm);
    if (isEnabled())
        DrawBar(Painter);
    if (isEnabled() && ShowInfo) {
        DrawTextOutline(Painter, rect(), InfoText(), Colors.CaptFrameColor);
        DrawCenteredText(Painter, rect(), InfoText(), Colors.FontColor);
    }
    DrawFrame(Painter, rect(), isEnabled() ? Colors.OuterFrameColor : DisabledFrameColor);
}

void TEFGauge::DrawBar(QPainter& Painter) const
{
    // A changed limit may have left the position outside the range.
    const double Ratio = std::clamp((Position - MinValue) / (MaxValue - MinValue), 0.0, 1.0);
    const QRect Bar(2, 2, static_cast<int>(std::lrint((width() - 4) * Ratio)), height() - 4);
    if (!Bar.isEmpty()) {
        GradientFillVertical3(Painter, Bar, Colors.FrontColorTop, Colors.FrontColorMid, Colors.FrontColorBtm);
        DrawEdges(Painter, Bar, Colors.FrontColorTop, Colors.FrontColorBtm, Colors.FrontColorBtm, Colors.FrontColorTop);
    }
    DrawEdges(Painter, rect().adjusted(1, 1, -1, -1), Colors.BackColorTop, Colors.BackColorBtm, Colors.BackColorBtm,
              Colors.BackColorTop);
}

QString TEFGauge::InfoText() const
{
    return QString::fromStdString(FormatChecked(InfoFormat, {Position}).value_or(InfoFormat));
}

void TEFGauge::mousePressEvent(QMouseEvent* Event)
{
    if (!Changeable)
        return;
    if (Event->button() == Qt::LeftButton) {
        Dragging = true;
        DragTo(Event->pos().x());
    } else if (Event->button() == Qt::RightButton && Editable) {
        OpenEdit();
    }
}

void TEFGauge::mouseMoveEvent(QMouseEvent* Event)
{
    if (Dragging)
        DragTo(Event->pos().x());
}

void TEFGauge::mouseReleaseEvent(QMouseEvent*)
{
    Dragging = false;
}

bool TEFGauge::eventFilter(QObject*, QEvent* Event)
{
    const bool Enter = IsEnterPress(*Event);
    if (Enter || Event->type() == QEvent::FocusOut)
        CommitEdit();

    // Enter must not travel on to the dialog's default button.
    return Enter;
}

void TEFGauge::DragTo(int X)
{
    TakeUserValue(MinValue + (MaxValue - MinValue) * (X - 1) / std::max(width() - 2, 1));
}

void TEFGauge::OpenEdit()
{
    if (Edit == nullptr) {
        Edit = new QLineEdit(this);
        Edit->setContextMenuPolicy(Qt::PreventContextMenu);
        Edit->installEventFilter(this);
    }
    Typing = true;
    Edit->setGeometry(rect());
    Edit->setText(IntegerValues ? QString::number(std::lrint(Position)) : InfoText());
    Edit->selectAll();
    Edit->show();
    Edit->setFocus();
}

void TEFGauge::CommitEdit()
{
    // Hiding the edit takes its focus, which would commit a second time.
    if (!std::exchange(Typing, false))
        return;

    bool IsNumber = false;
    const double Typed = Edit->text().toDouble(&IsNumber);
    Edit->hide();
    TakeUserValue(IsNumber && std::isfinite(Typed) ? Typed : Position);
}

void TEFGauge::TakeUserValue(double Value)
{
    SetPosition(IntegerValues ? std::nearbyint(Value) : Value);
    if (OnChange)
        OnChange();
}
