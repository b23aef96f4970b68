#pragma once

#include "Fieldwright/NewMapFm.h"

struct TCombatMap;

namespace Fieldwright {

class TGameMap;

/// Edits a map's description and size, and the numbers that the game plays it with.
class TPropertyForm : public TNewMapForm {
public:
    TPropertyForm(QWidget& Parent, const TCombatMap& Map);

    /// All but the size, since a new size moves the cells and what is kept beside them.
    void ApplyTo(TGameMap& Map) const;

private:
    QSpinBox* GemsEdit;
    QSpinBox* BombEdit;
    QSpinBox* DynamiteEdit;
};

} // namespace Fieldwright
