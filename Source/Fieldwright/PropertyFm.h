#pragma once

#include "Fieldwright/NewMapFm.h"

struct TCombatMap;

namespace Fieldwright {

class TGameMap;

/// Edits a map's description and size, and the numbers that the game plays it with.
class TPropertyForm : public TNewMapForm {
public:
    TPropertyForm(QWidget& Parent, const TCombatMap& Map);

    void ApplyTo(TGameMap& Map) const;

private:
    QSpinBox* GemsEdit;
    QSpinBox* BombEdit;
    QSpinBox* DynamiteEdit;
};

} // namespace Fieldwright
