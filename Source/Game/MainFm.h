#pragma once

#include "Framework/Widgets/CanvasWidget.h"
#include "Framework/Widgets/FrameLoop.h"
#include "Game/Game.h"
#include "Platform/Keyboard/KeyboardReader.h"

namespace Game {

/// The game's one window. It has no controls: it shows the frames that the game draws and hands it the input.
class TMainForm final : public TCanvasWidget, private TGameWindow {
public:
    TMainForm(const TPath& ProgramFolder, const TGameSettings& Settings, TCommandLine CommandLine, TLauncher& Launcher,
              TUserStore& Store);

    /// Opens the window and starts the frame loop. False, after a dialog has said why, when the game cannot run.
    bool Start();

private:
    TCanvas& Canvas() override { return TCanvasWidget::Canvas(); }
    void Render(TColor ClearColor, const std::function<void()>& Draw) override;
    bool SaveFrame(const TPath& File) override;
    void ProcessMessages() override;
    std::string ClipboardText() override;
    void Minimize() override { showMinimized(); }
    void Close() override;

    void closeEvent(QCloseEvent* Event) override;

    void TimerTick();
    void ConnectInput();
    void ShowOnMonitor();

    TKeyboardState Keyboard;
    TKeyboardReader KeyboardReader{*this, Keyboard};
    TGame Game;
    TFrameLoop Loop{*this, [this] { TimerTick(); }};
};

} // namespace Game
