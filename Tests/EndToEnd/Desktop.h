#pragma once

#include "Base/Point.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <sys/types.h>

/// Asks again and again until the condition holds, and so waits no longer than it has to. After far more
/// time than a busy machine needs it saves a picture of the screen and throws.
void Await(const QString& What, const std::function<bool()>& Condition);

/// A window of another process, worked with the X server's own mouse and keyboard.
class TWindow {
public:
    /// Waits for a visible window with exactly this title.
    explicit TWindow(QString Caption);

    /// How many visible windows have this title.
    static int Count(const QString& Caption);

    pid_t Process() const;
    QImage Grab() const;

    void Click(TPoint Position) const;

    /// Keys as xdotool names them, such as "ctrl+s" or "Return".
    void Press(const QString& Key) const;
    void Type(const QString& Text) const;

    /// Presses a key that closes the window, and waits until it has gone.
    void CloseWith(const QString& Key) const;

    /// Replaces the text of the focused field and confirms the dialog.
    void Enter(const QString& Text) const;

    /// Presses a key without minding where it goes, for a window that may close at any moment.
    static void PressAnywhere(const QString& Key);

private:
    void Activate() const;

    QString Title;
    QString Id;
};
