#pragma once

#include "Game/Core/Rules/Board/BoardCell.h"
#include "Game/Core/Rules/CombatRule.h"

namespace Game {

/// Works out what each colour would bring each player, and which colours it may not take.
class TPlayerColors : TCombatRule {
public:
    using TCombatRule::TCombatRule;

    /// Needs the areas to be up to date.
    void ComputeMoveGains();

    void HighlightFrontier(int Slot, TCellColor Color);
    void ClearFrontierHighlight();

private:
    using TColorSet = std::bitset<CellColorCount>;

    TColorSet ColorsOnBoard() const;

    /// `KeyColors` are the colours whose frontier holds a key, which opens the locks of that colour.
    void FindFrontiers(TGamePlayer& Player, TColorSet OnBoard, TColorSet& KeyColors);
    void ApplyBans(TGamePlayer& Player);
    void MarkCovered();
};

} // namespace Game
