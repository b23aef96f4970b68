#include "Editing/CanvasPanel.h"

#include "Shared/Settings/GameSettings.h"

#include <QApplication>

namespace {

constexpr TColor ClearColor = 0xFF353349;
constexpr int MaxFramesPerSecond = 120;

TDeviceOptions DeviceFor(const TGameSettings& Settings)
{
    return {.Hardware = Settings.ProviderKind != TProviderKind::Software,
            .VSync = Settings.VSync,
            .HighBitDepth = Settings.HighBitDepth};
}

} // namespace

TCanvasPanel::TCanvasPanel(QWidget& Window, const TGameSettings& Settings, const TCamera& GridCamera)
    : TCanvasWidget(DeviceFor(Settings), &Window), Camera(GridCamera), KeyboardReader(Window, Keyboard),
      Loop(*this, std::bind_front(&TCanvasPanel::TimerTick, this), MaxFramesPerSecond)
{
    setObjectName("CanvasPanel");
    setFocusPolicy(Qt::StrongFocus);
    Timer.OnProcess = [this] { ProcessTick(); };
}

void TCanvasPanel::Start(TEditorScene& Shown, TImage MouseImage)
{
    Scene = &Shown;
    CursorImage = std::move(MouseImage);
    setCursor(Qt::BlankCursor);
    setFocus();

    OnMouseDown = [this](int Button, TPoint Position) {
        setFocus();
        OnCellDown(Button, TrackMouse(Position));
    };
    OnMouseMove = [this](TPoint Position) { OnCellMove(TrackMouse(Position)); };
    OnMouseUp = [this](int, TPoint) { OnStrokeEnd(); };
    OnMouseInside = [this](bool Inside) { MouseInactive = !Inside; };
    OnResize = [this](TPoint) {
        Timer.Reset();
        ProcessTick();
    };

    Timer.Reset();
    Loop.Start();
}

void TCanvasPanel::RenderFrame()
{
    Render(ClearColor, [this](TCanvas& Canvas) {
        Scene->Draw(Canvas, Camera.View(), FrameCounter);
        if (MousePos)
            Cursor.Draw(Canvas, CursorImage, *MousePos);
    });
}

void TCanvasPanel::ProcessTick()
{
    Scene->ProcessTick();
    Camera.SetExtent(Scene->GridSize(), FrameSize());
    if (Keyboard.HasFocus())
        Camera.Steer(ScrollKeyDirection(Keyboard));
    Camera.Move();
    Cursor.Update(MouseInactive);
    ++FrameCounter;
}

void TCanvasPanel::TimerTick()
{
    // Time stands still behind a dialog, which also swallows the release of a held mouse button.
    if (QApplication::activeModalWidget()) {
        Timer.Reset();
        OnStrokeEnd();
    }
    if (!window()->isMinimized())
        RenderFrame();
    Timer.Process();
}

TPoint TCanvasPanel::TrackMouse(TPoint Position)
{
    MousePos = Position;
    return Camera.View().ScreenToCell(Position, Scene->GridSize());
}
