#pragma once

#include "Game/Core/Rules/Board/GameMap.h"
#include "Game/Core/Rules/Board/MapMatching.h"
#include "Game/Core/Rules/Board/MapOrigins.h"
#include "Game/Core/Rules/CombatListener.h"
#include "Game/Core/Rules/CombatSettings.h"
#include "Game/Core/Rules/Computer/ExtremeAI.h"
#include "Game/Core/Rules/GameMgr.h"
#include "Game/Core/Rules/Magic/Enchantments.h"
#include "Game/Core/Rules/Players/GamePlayers.h"
#include "Game/Core/Rules/RuleBook.h"
#include "Game/Core/Rules/TurnFlags.h"

namespace Game {

/// A whole combat, with no screen; one object serves one combat after another.
///
/// To fight one: `LoadMap`, fill `Players` (see `SetupSlot` and `Origins`), `PlaceGems` and
/// `Map.UpdatePlayerAreas`; then `Tick` until `Manager.CombatOver`, and `Players.RecordCombatResult`.
/// Humans act through `Manager`.
class TCombat {
public:
    /// A seed repeats a combat only if nothing that depends on timing draws from the same generator.
    TCombat(const TRuleBook& Rules, TRandom& Chance);

    TCombat(const TCombat&) = delete;
    TCombat& operator=(const TCombat&) = delete;

    /// Stops a search, empties the slots and forgets all that was under way. The cells, `Settings`
    /// and `Pawns` stay.
    void Reset();

    /// Resets the combat and lays out the map with its floors filled.
    void LoadMap(TCombatMap Source);

    /// The same from the bytes of a map file; false, with nothing changed, when they are not a map.
    bool LoadMap(TByteView Bytes);

    /// One sixtieth of a second: the board moves on, then the turn.
    void Tick();

    /// Null puts the silent listener back.
    void SetListener(TCombatListener* NewListener) { Audience = NewListener ? NewListener : &Nobody; }
    TCombatListener& Listener() const { return *Audience; }

    /// Null for a player without one.
    const TWizard* WizardOf(const TGamePlayer& Player) const { return Book.Wizards.GetWizard(Player.WizardIndex); }
    TPawnStanding* PawnOf(const TGamePlayer& Player);
    const TPawnStanding* PawnOf(const TGamePlayer& Player) const;

    bool HasAbility(int Slot, TWizardAbility Ability) const;

    /// Whether the slot is safe from bombs and dynamite, by enchantment or by nature.
    bool MastersDoom(int Slot) const;

    const TRuleBook& Book;
    TRandom& Random;
    TCombatSettings Settings;

    /// Every world-map player, fighting or not, at its `TGamePlayer::MiniPlayerIndex`.
    std::vector<TPawnStanding> Pawns;

    int CombatRound = 0;
    TTurnFlags Flags;
    TGameMap Map;
    TMapMatching Matching;
    TMapFiller Filler;
    TMapOrigins Origins;
    TGamePlayers Players;
    TEnchantments Enchantments;
    TExtremeAI ExtremeAI;
    TGameManager Manager;

private:
    TCombatListener Nobody;
    TCombatListener* Audience = &Nobody;
};

} // namespace Game
