#pragma once

#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

/// Lets the keypad change the volumes on every screen: "*" picks one of the three, "+" and "-" move it.
/// A row of boxes in the corner shows it for two seconds.
class TVolumeMenu : public TGameScreen {
public:
    explicit TVolumeMenu(TEngine& OwnEngine);

private:
    bool KeyDownEvent(TKeyDown Press);
    void ProcessEvent();
    void RenderEvent();

    float& Volume() const;
    int Level() const;
    void Change(int Steps);
    void Show(bool Rebuild);
    void Hide();
    void SetLit(int LitCount);
    void PlaceIcons();

    TScriptObject Root{Engine};
    int Channel = 0;
    bool Shown = false;
    int HoldTicks = 0;
};

} // namespace Game
