#include "Platform/Keyboard/KeyboardState.h"

namespace {

bool IsKey(int VirtualKey)
{
    return VirtualKey > Key::None && VirtualKey < Key::Count;
}

} // namespace

bool TKeyboardState::IsKeyDown(int VirtualKey) const
{
    return IsKey(VirtualKey) && Held[VirtualKey];
}

void TKeyboardState::Press(int VirtualKey)
{
    if (!IsKey(VirtualKey) || Held[VirtualKey])
        return;
    Held[VirtualKey] = true;
    if (VirtualKey == Key::NumLock)
        NumLockOn = !NumLockOn;
}

void TKeyboardState::Release(int VirtualKey)
{
    if (IsKey(VirtualKey))
        Held[VirtualKey] = false;
}

void TKeyboardState::SendKeyPress(int VirtualKey)
{
    Press(VirtualKey);
    Release(VirtualKey);
}

void TKeyboardState::SetFocus(bool NewFocus)
{
    Focused = NewFocus;
    if (!Focused)
        Held.reset();
}
