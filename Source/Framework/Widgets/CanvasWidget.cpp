#include "Framework/Widgets/CanvasWidget.h"

#include "Framework/Widgets/Device.h"
#include "Platform/Keyboard/KeyboardReader.h"

#include <QKeyEvent>
#include <QScreen>

namespace {

constexpr double LowestRefreshRate = 24;
constexpr double UsualRefreshRate = 60;
constexpr char32_t DeleteCharacter = 0x7F;

/// Lets a handler that is not set pass in silence.
template <typename THandler, typename... TArguments>
void Call(const THandler& Handler, TArguments... Arguments)
{
    if (Handler)
        Handler(Arguments...);
}

std::optional<int> ButtonOf(const QMouseEvent& Event)
{
    switch (Event.button()) {
    case Qt::LeftButton: return 0;
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return std::nullopt;
    }
}

double RefreshRateOf(const QWidget& Widget)
{
    const double Reported = Widget.screen()->refreshRate();
    return Reported >= LowestRefreshRate ? Reported : UsualRefreshRate;
}

} // namespace

TCanvasWidget::TCanvasWidget(TDeviceOptions Options, QWidget* Parent) : QWidget(Parent), VSync(Options.VSync)
{
    if (Options.Hardware)
        Device = MakeOpenGLDevice(*this, Options);
    if (!Device)
        Device = MakeSoftwareDevice(*this, Options);
    Device->Surface().setAttribute(Qt::WA_TransparentForMouseEvents);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

TCanvasWidget::~TCanvasWidget() = default;

bool TCanvasWidget::IsHardware() const
{
    return Device->IsHardware();
}

TPoint TCanvasWidget::FrameSize() const
{
    return FixedFrameSize.value_or(TPoint{width(), height()});
}

void TCanvasWidget::SetFixedFrameSize(TPoint Size)
{
    FixedFrameSize = Size;
}

TCanvas& TCanvasWidget::Canvas()
{
    return Device->Canvas();
}

bool TCanvasWidget::Render(TColor ClearColor, const std::function<void(TCanvas&)>& Draw)
{
    const bool CanDraw = Device->Activate();
    if (CanDraw) {
        Canvas().BeginFrame(FrameSize(), ClearColor);
        Draw(Canvas());
        Canvas().Flush();
        Device->Present();
        HasFrame = true;
    }
    if (VSync || !CanDraw)
        Pacer.FrameDone(SteadyTime(), RefreshRateOf(*this));
    return CanDraw;
}

TPixmap TCanvasWidget::ReadFrame()
{
    return HasFrame && Device->Activate() ? Canvas().ReadFrame() : TPixmap();
}

void TCanvasWidget::SetComposing(bool On)
{
    if (On != testAttribute(Qt::WA_InputMethodEnabled))
        setAttribute(Qt::WA_InputMethodEnabled, On);
}

TDuration TCanvasWidget::TimeToNextFrame() const
{
    return Pacer.TimeToNextFrame(SteadyTime());
}

bool TCanvasWidget::event(QEvent* Event)
{
    if (Event->type() == QEvent::Enter || Event->type() == QEvent::Leave)
        Call(OnMouseInside, Event->type() == QEvent::Enter);
    return QWidget::event(Event);
}

void TCanvasWidget::resizeEvent(QResizeEvent*)
{
    Device->Surface().setGeometry(rect());
    if (!FixedFrameSize)
        Call(OnResize, FrameSize());
}

void TCanvasWidget::mousePressEvent(QMouseEvent* Event)
{
    if (const std::optional<int> Button = ButtonOf(*Event))
        Call(OnMouseDown, *Button, PositionOf(*Event));
}

void TCanvasWidget::mouseReleaseEvent(QMouseEvent* Event)
{
    if (const std::optional<int> Button = ButtonOf(*Event))
        Call(OnMouseUp, *Button, PositionOf(*Event));
}

void TCanvasWidget::mouseMoveEvent(QMouseEvent* Event)
{
    Call(OnMouseMove, PositionOf(*Event));
}

void TCanvasWidget::keyPressEvent(QKeyEvent* Event)
{
    if (!OnKeyDown)
        return QWidget::keyPressEvent(Event);
    const TKeypadUse Keypad = testAttribute(Qt::WA_InputMethodEnabled) ? TKeypadUse::Typing : TKeypadUse::Playing;
    if (const int VirtualKey = VirtualKeyOf(*Event, Keypad))
        OnKeyDown(VirtualKey, Event->modifiers().testFlag(Qt::ControlModifier));
    // A shortcut types nothing, though Qt gives it a text.
    if (!Event->modifiers().testFlag(Qt::ControlModifier))
        Type(Event->text());
}

void TCanvasWidget::inputMethodEvent(QInputMethodEvent* Event)
{
    Type(Event->commitString());
}

bool TCanvasWidget::focusNextPrevChild(bool Next)
{
    return !OnKeyDown && QWidget::focusNextPrevChild(Next);
}

void TCanvasWidget::Type(const QString& Text)
{
    for (const char32_t Character : Text.toUcs4()) {
        if (Character != DeleteCharacter)
            Call(OnKeyPress, Character);
    }
}

TPoint TCanvasWidget::PositionOf(const QMouseEvent& Event) const
{
    const TVec2 Position(Event.position().x(), Event.position().y());
    if (!FixedFrameSize)
        return {Floor(Position.X), Floor(Position.Y)};

    // Over the black bars the mouse stays at the frame's edge, where it still scrolls a map.
    const TPoint Size = *FixedFrameSize;
    const TRect Shown = Letterbox(Size, {width(), height()});
    const auto Map = [](float Offset, int ShownLength, int Length) {
        return std::max(std::min(Floor(Ratio((Offset + 0.5) * Length, ShownLength)), Length - 1), 0);
    };
    const TVec2 Offset = Position - Shown.TopLeft();
    return {Map(Offset.X, Shown.Width, Size.X), Map(Offset.Y, Shown.Height, Size.Y)};
}
