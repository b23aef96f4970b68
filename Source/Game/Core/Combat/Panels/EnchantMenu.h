#pragma once

#include "Game/Core/Combat/CombatEvents.h"
#include "Game/Core/Combat/Panels/EnchantScripts.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

class TMapScroll;

/// The row of the enchantments in force. It opens for a while when asked to, stays while the cursor rests
/// on an icon, and never closes in a combat without humans.
class TEnchantMenu : public TGameScreen {
public:
    TEnchantMenu(TEngine& OwnEngine, const TCombat& OwnCombat, TCombatEvents& CombatEvents, TMapScroll& OwnScroll);

    /// For at least that long from now.
    void ShowFor(float Seconds);

    /// From left to right, without those that are closing.
    std::vector<TEnchantIcon*> Icons() { return OpenIcons<TEnchantIcon>(Root); }
    TEnchantSpellDescIcon* Description() { return FindOpenIcon<TEnchantSpellDescIcon>(Root); }

private:
    void EnchantmentsChangedEvent() { ShowFor(4); }
    void ProcessEvent();
    void RenderEvent();
    bool MouseDownEvent(TMouseButton) { return HoveredIcon<TEnchantIcon>(Root) != nullptr; }
    bool CursorQueryEvent(TMouseCursor&) { return HoveredIcon<TEnchantIcon>(Root) != nullptr; }

    void Synchronise();
    void UpdateDescription();

    /// Returns the width of the row.
    float Layout();
    void DrawTitleBand(float RowWidth);

    const TCombat& Combat;
    TMapScroll& Scroll;
    TScriptObject Root{Engine};
    int Countdown = 0;
    TLevel TitleAlpha;
};

} // namespace Game
