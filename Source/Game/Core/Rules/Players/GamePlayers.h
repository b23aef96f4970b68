#pragma once

#include "Game/Core/Rules/Players/GamePlayer.h"

#include <ranges>

namespace Game {

/// The twelve slots of a combat and the turn order between them.
class TGamePlayers {
public:
    explicit TGamePlayers(TCombat& Owner);

    /// Every slot becomes inactive and as new.
    void Reset();

    TGamePlayer& operator[](int Slot) { return Slots[Slot]; }
    const TGamePlayer& operator[](int Slot) const { return Slots[Slot]; }

    /// Null outside 0..11.
    TGamePlayer* GetPlayer(int Slot) { return IsIndexOf(Slot, Slots) ? &Slots[Slot] : nullptr; }
    const TGamePlayer* GetPlayer(int Slot) const { return IsIndexOf(Slot, Slots) ? &Slots[Slot] : nullptr; }

    TGamePlayer& GetCurrentPlayer() { return Slots[Current]; }
    const TGamePlayer& GetCurrentPlayer() const { return Slots[Current]; }

    auto begin() { return Slots.begin(); }
    auto end() { return Slots.end(); }
    auto begin() const { return Slots.begin(); }
    auto end() const { return Slots.end(); }
    auto Active() { return Slots | std::views::filter(&TGamePlayer::Active); }
    auto Active() const { return Slots | std::views::filter(&TGamePlayer::Active); }
    int CountActive() const;

    /// `NoColor` for a slot that is not on the board.
    TCellColor GetOriginColor(int Slot) const;
    bool IsOriginCell(TPoint Pos) const;

    /// The slot's area with those of its team.
    int GetTeamScore(int Slot) const;

    /// The same slot or the same team; never true of `NoSlot`.
    bool IsSameSide(int A, int B) const;

    /// The first of those slots whose origin is nearest as the crow flies, or `NoSlot`.
    int NearestOrigin(TPoint Pos, TSlotSet Among) const;

    bool IsCurrentHuman() const { return GetCurrentPlayer().IsHuman(); }
    bool IsCurrentKeyboardHuman() const { return GetCurrentPlayer().IsKeyboardHuman(); }
    bool IsCurrentMouseHuman() const { return IsCurrentHuman() && !IsCurrentKeyboardHuman(); }
    bool HasNoKeyboardHuman() const;
    bool HasHumanPlayer() const;

    /// Whether Lobotomy or Stupefy takes this turn out of the current player's hands.
    bool IsCurrentDazed() const;

    /// Whether the current player may choose any colour at all.
    bool HasMoveOption();

    /// The current player moves and its turn ends; false when the colour is not open to it.
    bool ChooseColor(TCellColor Color);

    /// One step of a computer's or a forced turn; true when it tried a spell, moved or is still thinking.
    bool RunAITurn();

    void EndTurn();

    /// Scores the sides, names the winners and adds the combat to everyone's usage.
    void RecordCombatResult();

    int Current = 0;

    /// How many more times the current player keeps the turn.
    int ExtraTurns = 0;

private:
    void PassTurnOn();

    TCombat& Combat;
    std::array<TGamePlayer, SlotCount> Slots;
};

} // namespace Game
