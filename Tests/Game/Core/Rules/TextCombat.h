#pragma once

#include "Game/Core/Rules/Combat.h"

#include <gmock/gmock.h>

namespace Game {

/// Counts what the view would be told.
struct TEventLog : TCombatListener {
    void BombExploded(TPoint) override { ++Bombs; }
    void DynamiteExploded(TPoint) override { ++Dynamite; }
    void GemPickedUp(TPoint, TMagicColor) override { ++Gems; }
    void SpellCast(int, bool WasCountered) override { Countered += WasCountered; }
    void HumanAwaited(bool FirstRound) override { Prompts.push_back(FirstRound); }

    int Bombs = 0;
    int Dynamite = 0;
    int Gems = 0;
    int Countered = 0;
    std::vector<bool> Prompts;
};

/// A combat on a board drawn as text. Rows are separated by "/" and cells by blanks. A cell is a hole
/// ".", a wall "#", or a colour digit followed by any of:
///   A-D  the origin of a human player 0-3, who has room for 9 gems of each colour and holds none
///   k key, l lock, b bomb, r bridge, d dynamite, q quake
///   g a green gem, s a large slot with a green gem
struct TTextCombat {
    explicit TTextCombat(std::string_view Drawing, std::uint64_t Seed = 1);

    /// The board in the same notation, without the origins.
    std::string Picture() const;

    /// Lets the board, but not the turn, run until it is idle.
    void Settle();

    /// Lets both run until a human is awaited or the combat is over.
    void RunToHuman();

    /// The current player's move, settled.
    bool Move(TCellColor Color);

    /// A free cast by the current player, settled.
    void Cast(std::string_view Key);

    void Enchant(TEnchantmentKind Kind, int Caster);
    int Spell(std::string_view Key) const { return Book.Spells.IndexOfKey(Key); }
    int Count(TArtifactKind Kind) const { return CountOf(Map.FindArtifacts(Kind)); }
    int GemsOf(int Slot) const;

    TKeyCodes Codes;
    TRuleBook Book;
    TRandom Random;
    TCombat Combat{Book, Random};
    TGameMap& Map = Combat.Map;
    TGamePlayers& Players = Combat.Players;
    TEventLog Log;
};

/// A drawing of that size whose cells come from the function.
std::string DrawBoard(TPoint Size, const std::function<std::string(TPoint)>& CellAt);

/// 20 x 12, with 60 cells of A on the left, 48 of B on the right, and no two free neighbours alike.
std::string TwoShores();

/// How often the trial succeeds over seeds 1 to `Trials`.
double Frequency(int Trials, const std::function<bool(std::uint64_t Seed)>& Trial);

} // namespace Game
