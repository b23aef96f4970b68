#pragma once

#include "Platform/Keyboard/Keys.h"

#include <bitset>

/// Which keys are held right now. The NumLock flag is the program's own: in play keypad keys arrive
/// as keypad keys whatever NumLock says, so the user's real NumLock never has to be touched.
class TKeyboardState {
public:
    bool IsKeyDown(int VirtualKey) const;
    bool IsNumLockOn() const { return NumLockOn; }

    /// False while another window gets the keys.
    bool HasFocus() const { return Focused; }

    void Press(int VirtualKey);
    void Release(int VirtualKey);

    /// One press and release.
    void SendKeyPress(int VirtualKey);

    /// Losing the focus releases every key, because their releases will go elsewhere.
    void SetFocus(bool NewFocus);

private:
    std::bitset<Key::Count> Held;
    bool NumLockOn = false;
    bool Focused = true;
};
