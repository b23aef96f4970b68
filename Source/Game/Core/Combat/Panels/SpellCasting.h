#pragma once

#include "Game/Core/Combat/CombatEvents.h"
#include "Game/Core/Engine/Screens/GameScreen.h"
#include "Game/Core/Engine/Scripts/GameScripts.h"

namespace Game {

class TCombat;

/// Announces every cast: the caster's portrait and the spell's icon at the bottom of the screen, a sound
/// in the spell's colour, and a line across the middle. Casts that overlap each take the lowest free row.
class TSpellCasting : public TGameScreen {
public:
    TSpellCasting(TEngine& OwnEngine, const TCombat& OwnCombat, TCombatEvents& CombatEvents);

    /// The caster is the current player.
    void ShowCast(int Spell, bool Countered);

    int FreeRow() const;

private:
    void RenderEvent() { Root.RenderTree(); }
    void ProcessEvent() { IsActive() ? Root.UpdateTree() : Root.Clear(); }

    const TCombat& Combat;
    TScriptObject Root{Engine};
};

} // namespace Game
