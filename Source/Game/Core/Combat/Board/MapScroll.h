#pragma once

#include "Game/Core/Engine/Screens/ScreenCamera.h"

namespace Game {

class TCombat;

/// The camera of a combat.
class TMapScroll : public TScreenCamera {
public:
    TMapScroll(TEngine& OwnEngine, const TCombat& OwnCombat)
        : TScreenCamera(OwnEngine, ModeCombat, CombatLayout, CombatMargins), Combat(OwnCombat)
    {}

private:
    TPoint GridSize() const override;
    bool AcceptsKeys() const override;

    const TCombat& Combat;
};

} // namespace Game
