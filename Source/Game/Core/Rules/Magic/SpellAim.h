#pragma once

#include "Game/Core/Rules/Board/GameMap.h"
#include "Game/Core/Rules/CombatRule.h"

namespace Game {

enum class TAim { Nearest, Farthest };
enum class TMeasuredFrom { Side, CasterAlone };

/// Chooses where a spell lands: of a few cells drawn at random, the nearest to the caster's side
/// or the farthest from it. The larger the sample, the better the aim.
class TSpellAim : TCombatRule {
public:
    explicit TSpellAim(TCombat& Subject, TMeasuredFrom From = TMeasuredFrom::Side);

    /// Takes the chosen cell out of the candidates, which must not be empty.
    TPoint Take(TCellList& Candidates, int SampleSize, TAim Aim) const;

private:
    /// Steps from the border, round the side's own cells; 0 where that way never leads.
    TGrid<int> Distances;
};

} // namespace Game
