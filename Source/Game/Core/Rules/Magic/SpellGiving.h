#pragma once

#include "Game/Core/Rules/RuleBook.h"

namespace Game {

class TGamePlayer;

/// The random gifts of a spell or a point of capacity, in a combat or on the world map.
class TSpellGiving {
public:
    TSpellGiving(const TRuleBook& Rules, TRandom& Chance) : Book(Rules), Random(Chance) {}

    /// One colour, a small one more likely, grows by a point and is filled.
    void GrantCapacity(TPlayerMagic& Magic);

    /// Teaches a spell, a common one more likely; whoever can learn no more gets capacity instead.
    void GrantSpell(TGamePlayer& Player);

    /// The same with rare spells rarer still.
    void GrantMiniPlayerSpell(int WizardIndex, TPlayerMagic& Magic);

private:
    using TClassWeights = std::array<float, 3>;

    void GrantSpell(int WizardIndex, TPlayerMagic& Magic, const TClassWeights& Weights);

    const TRuleBook& Book;
    TRandom& Random;
};

} // namespace Game
