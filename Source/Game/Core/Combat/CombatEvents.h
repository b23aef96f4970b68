#pragma once

#include "Framework/EventProvider.h"

namespace Game {

/// The news of a combat that concerns more than its board. A combat has one listener, the board's
/// view, which passes these on to the panels. See `TCombatListener` for when each is told.
struct TCombatEvents {
    TEventProvider<int /*Spell*/, bool /*Countered*/> SpellCast;
    TEventProvider<> EnchantmentsChanged;
    TEventProvider<bool /*FirstRound*/> HumanAwaited;
};

} // namespace Game
