#pragma once

#include "Platform/Keyboard/KeyboardState.h"

#include <QObject>

class QKeyEvent;
class QWidget;

/// What the keypad's keys count as while NumLock is off.
enum class TKeypadUse {
    /// Keypad keys, as with NumLock on, so that a player picks moves on the keypad whatever its light says.
    Playing,
    /// The keys marked on them, Home, End, the arrows, Delete and the rest, as a text box expects.
    Typing,
};

/// The virtual key of an event, or `Key::None`. The keypad's keys count as `Use` says, and where the
/// layout has no Latin letter or digit on a key, it counts as it would on a US keyboard.
int VirtualKeyOf(const QKeyEvent& Event, TKeypadUse Use = TKeypadUse::Playing);

/// Keeps a keyboard state up to date with the keys of a window, whichever of its controls has the focus.
class TKeyboardReader : public QObject {
public:
    TKeyboardReader(QWidget& Window, TKeyboardState& State);

private:
    bool eventFilter(QObject* Receiver, QEvent* Event) override;
    void ReadKey(const QKeyEvent& Event);

    QWidget& Window;
    TKeyboardState& State;
};
