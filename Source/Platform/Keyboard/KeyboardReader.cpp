#include "Platform/Keyboard/KeyboardReader.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <span>
#include <string_view>

namespace {

struct TKeyPair {
    Qt::Key QtKey;
    int VirtualKey;
};

constexpr TKeyPair NamedKeys[] = {
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_CapsLock, Key::CapsLock},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_NumLock, Key::NumLock},
    {Qt::Key_ScrollLock, Key::ScrollLock},
};

/// The keypad's signs, and its digits as they are reported with NumLock off.
constexpr TKeyPair KeypadKeys[] = {
    {Qt::Key_Insert, Key::Keypad(0)},   {Qt::Key_End, Key::Keypad(1)},           {Qt::Key_Down, Key::Keypad(2)},
    {Qt::Key_PageDown, Key::Keypad(3)}, {Qt::Key_Left, Key::Keypad(4)},          {Qt::Key_Clear, Key::Keypad(5)},
    {Qt::Key_Right, Key::Keypad(6)},    {Qt::Key_Home, Key::Keypad(7)},          {Qt::Key_Up, Key::Keypad(8)},
    {Qt::Key_PageUp, Key::Keypad(9)},   {Qt::Key_Asterisk, Key::KeypadMultiply}, {Qt::Key_Plus, Key::KeypadPlus},
    {Qt::Key_Minus, Key::KeypadMinus},  {Qt::Key_Slash, Key::KeypadDivide},      {Qt::Key_Period, Key::KeypadPoint},
    {Qt::Key_Comma, Key::KeypadPoint},  {Qt::Key_Delete, Key::KeypadPoint},
};

/// A row of a US keyboard, from the scan code that X11 and Wayland give its first key.
struct TKeyRow {
    quint32 FirstScanCode;
    std::string_view Characters;
};

constexpr TKeyRow DigitRow{10, "1234567890"};
constexpr TKeyRow OtherRows[] = {{20, "-="}, {24, "qwertyuiop[]"}, {38, "asdfghjkl;'`"}, {51, "\\zxcvbnm,./"}};

int LookUp(std::span<const TKeyPair> Table, int QtKey)
{
    const auto Found = std::ranges::find(Table, QtKey, [](const TKeyPair& Pair) -> int { return Pair.QtKey; });
    return Found == Table.end() ? Key::None : Found->VirtualKey;
}

int KeyInRow(const TKeyRow& Row, quint32 ScanCode)
{
    const quint32 Index = ScanCode - Row.FirstScanCode;
    return Index < Row.Characters.size() ? CharToVirtualKey(Row.Characters[Index]) : Key::None;
}

int KeypadKeyOf(int QtKey)
{
    return QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9 ? Key::Keypad(QtKey - Qt::Key_0) : LookUp(KeypadKeys, QtKey);
}

int TypingKeyOf(const QKeyEvent& Event)
{
    if (const int Digit = KeyInRow(DigitRow, Event.nativeScanCode()))
        return Digit;
    if (const int Typed = CharToVirtualKey(Event.key()))
        return Typed;
    for (const TKeyRow& Row : OtherRows) {
        if (const int Placed = KeyInRow(Row, Event.nativeScanCode()))
            return Placed;
    }
    return Key::None;
}

} // namespace

int VirtualKeyOf(const QKeyEvent& Event, TKeypadUse Use)
{
    const int Named = LookUp(NamedKeys, Event.key());
    // The keypad reports a named key, such as Home, only while NumLock is off; its Enter is Enter either way.
    const bool IsEditing = Use == TKeypadUse::Typing && Named != Key::None;
    if (Event.modifiers().testFlag(Qt::KeypadModifier) && !IsEditing) {
        if (const int OnKeypad = KeypadKeyOf(Event.key()))
            return OnKeypad;
    }
    if (Named)
        return Named;
    if (Event.key() >= Qt::Key_F1 && Event.key() <= Qt::Key_F24)
        return Key::Function(Event.key() - Qt::Key_F1 + 1);
    return TypingKeyOf(Event);
}

TKeyboardReader::TKeyboardReader(QWidget& NewWindow, TKeyboardState& NewState) : Window(NewWindow), State(NewState)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TKeyboardReader::eventFilter(QObject* Receiver, QEvent* Event)
{
    if (!Receiver->isWidgetType())
        return false;
    const auto IsOurs = [&] { return static_cast<QWidget*>(Receiver)->window() == Window.window(); };
    switch (Event->type()) {
    case QEvent::KeyPress:
        if (IsOurs())
            ReadKey(static_cast<const QKeyEvent&>(*Event));
        break;
    case QEvent::KeyRelease:
        // Also those that go to a menu which opened while the key was held.
        ReadKey(static_cast<const QKeyEvent&>(*Event));
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (IsOurs())
            State.SetFocus(Event->type() == QEvent::WindowActivate);
        break;
    default: break;
    }
    return false;
}

void TKeyboardReader::ReadKey(const QKeyEvent& Event)
{
    if (Event.type() == QEvent::KeyPress)
        State.Press(VirtualKeyOf(Event));
    else if (!Event.isAutoRepeat())
        State.Release(VirtualKeyOf(Event));
}
