#pragma once

#include "Framework/Canvas.h"
#include "Platform/Files.h"

namespace Game {

/// What the game needs of the window it runs in. Tests hand in one without a display.
class TGameWindow {
public:
    virtual ~TGameWindow() = default;

    virtual TCanvas& Canvas() = 0;

    /// Clears the canvas, lets `Draw` paint on it and shows the result.
    virtual void Render(TColor ClearColor, const std::function<void()>& Draw) = 0;

    /// Writes the last frame that was rendered as a PNG file.
    virtual bool SaveFrame(const TPath& File) = 0;

    /// Keeps the window responsive during a long piece of work.
    virtual void ProcessMessages() = 0;

    virtual std::string ClipboardText() = 0;
    virtual void Minimize() = 0;

    /// Ends the game, once the event in progress is over.
    virtual void Close() = 0;
};

} // namespace Game
