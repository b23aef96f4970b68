#pragma once

#include "Platform/Keyboard/KeyboardState.h"

#include <QObject>

class QKeyEvent;
class QWidget;

/// The virtual key of an event, or `Key::None`. Keypad keys are keypad keys whatever NumLock says, and
/// where the layout has no Latin letter or digit on a key, it counts as it would on a US keyboard.
int VirtualKeyOf(const QKeyEvent& Event);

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
