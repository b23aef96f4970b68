#pragma once

#include "Game/Campaign/World/MiniMenu.h"

namespace Game {

/// The action menu of both keyboard players: a number key selects its button, and a second press chooses it.
class TKeybMiniMenu : public TMiniMenu {
public:
    TKeybMiniMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TStatusReport& OwnStatusReport);

private:
    void KeyDownEvent(TKeyDown Press);
    bool UsesKeypad() const { return Player().InputDevice == TInputDevice::Keypad; }
    int KeyOf(int Action) const;

    void AwaitChoice() override;
    float WantedSize(int Action) const override { return Action == Focus ? FocusedSize : TurnIconSize; }
    void Grow(TButton& Button, float TargetSize) const override;
    float DiscSize(const TButton& Button) const override;
    void DrawLabels() override;
};

} // namespace Game
