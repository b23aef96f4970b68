#pragma once

#include "Shared/Maps/CombatMap.h"

namespace Fieldwright {

constexpr int NoOrigin = -1;

/// Edits the origins of a map, and knows which one is selected. Removing any drops the selection,
/// since the others are renumbered.
class TMapOrigins {
public:
    explicit TMapOrigins(TCombatMap& Owner) : Map(Owner) {}

    int Selected = NoOrigin;

    int Count() const { return CountOf(Map.Origins); }

    /// Null when there is no such origin.
    TMapOrigin* GetItem(int Index);
    int IndexOfCell(TPoint Cell) const;

    /// The new origin's index, or `NoOrigin` when every player has one already.
    int Add(TPoint Cell, TOriginType Type);
    void Delete(int Index);
    void Clear();

    /// Deletes the origins that stand on no present cell, and counts them.
    int RemoveInvalid();

private:
    TCombatMap& Map;
};

} // namespace Fieldwright
