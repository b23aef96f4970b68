#pragma once

#include "Framework/Canvas.h"
#include "Framework/FrameTimer.h"

#include <QWidget>

class TDevice;

struct TDeviceOptions {
    /// OpenGL, or the software device where that cannot start.
    bool Hardware = true;

    /// Frames follow the display's refresh rate.
    bool VSync = true;

    /// Without it frames are shown in 16-bit colour.
    bool HighBitDepth = true;
};

/// Shows frames drawn on either device, as a whole window or as a panel, and reports input in the
/// frame's own coordinates. `TFrameLoop` keeps it drawing.
class TCanvasWidget : public QWidget {
public:
    explicit TCanvasWidget(TDeviceOptions Options, QWidget* Parent = nullptr);
    ~TCanvasWidget() override;

    /// False on the software device, whether that was asked for or is standing in.
    bool IsHardware() const;

    /// The widget's size, unless the frame has a fixed one.
    TPoint FrameSize() const;

    /// For full screen: frames keep this size and are scaled to fit the widget, between black bars.
    void SetFixedFrameSize(TPoint Size);

    /// The same canvas for as long as the widget lives. Draw on it only from within `Render`.
    TCanvas& Canvas();

    /// Draws and shows a frame. False when the device cannot draw at the moment.
    bool Render(TColor ClearColor, const std::function<void(TCanvas&)>& Draw);

    /// The last frame drawn, opaque and at `FrameSize`; empty before the first.
    TPixmap ReadFrame();

    /// While this is on, dead keys and input methods compose characters, and keep the keys they use for that,
    /// and the keypad's keys with NumLock off are the editing keys marked on them.
    void SetComposing(bool On);

    /// How long until the display can show another frame.
    TDuration TimeToNextFrame() const;

    /// Buttons are 0 left, 1 right and 2 middle. A double click is two presses.
    std::function<void(int Button, TPoint Position)> OnMouseDown;
    std::function<void(int Button, TPoint Position)> OnMouseUp;
    std::function<void(TPoint Position)> OnMouseMove;
    std::function<void(bool Inside)> OnMouseInside;

    /// While `OnKeyDown` is set the widget keeps all keys it gets, Tab too.
    std::function<void(int VirtualKey, bool Control)> OnKeyDown;
    std::function<void(char32_t Character)> OnKeyPress;

    /// `FrameSize` has changed with the widget's size.
    std::function<void(TPoint Size)> OnResize;

protected:
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;

private:
    void Type(const QString& Text);
    TPoint PositionOf(const QMouseEvent& Event) const;

    bool VSync;
    std::unique_ptr<TDevice> Device;
    std::optional<TPoint> FixedFrameSize;
    TFramePacer Pacer;
    bool HasFrame = false;
};
