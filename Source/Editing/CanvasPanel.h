#pragma once

#include "Editing/EditorScene.h"
#include "Framework/Widgets/CanvasWidget.h"
#include "Framework/Widgets/FrameLoop.h"
#include "Painting/MouseCursor.h"
#include "Platform/Keyboard/KeyboardReader.h"
#include "Shared/Hex/Camera.h"

struct TGameSettings;

/// The live view of an editor: it draws a scene on the device that the settings name, scrolls it with
/// the keys, shows the game's own cursor, and reports the mouse in cells.
class TCanvasPanel : public TCanvasWidget {
public:
    TCanvasPanel(QWidget& Window, const TGameSettings& Settings, const TCamera& GridCamera);

    /// Starts the frame loop. The scene has to stay as long as the panel, and the three handlers be set.
    void Start(TEditorScene& Shown, TImage MouseImage);

    /// The two halves of the frame loop, which a test may also run by hand.
    void RenderFrame();
    void ProcessTick();

    THexView View() const { return Camera.View(); }

    /// The cell is `NoPoint` while the mouse is off the grid.
    std::function<void(int Button, TPoint Cell)> OnCellDown;
    std::function<void(TPoint Cell)> OnCellMove;
    std::function<void()> OnStrokeEnd;

private:
    void TimerTick();
    TPoint TrackMouse(TPoint Position);

    TEditorScene* Scene = nullptr;
    TCamera Camera;
    TKeyboardState Keyboard;
    TKeyboardReader KeyboardReader;
    TMouseCursor Cursor;
    TImage CursorImage;
    std::optional<TPoint> MousePos;
    bool MouseInactive = true;
    int FrameCounter = 0;
    TFrameTimer Timer;
    TFrameLoop Loop;
};
