#pragma once

#include "Shared/Maps/CombatMap.h"

/// The first neighbour that is the centre of a large slot, or `NoPoint`.
TPoint FindSlotCentre(const TGrid<TMapCell>& Cells, TPoint Pos);

/// Brings every colour, variant and floor into range and mends broken large slots. Afterwards only
/// absent cells and floor cells are without colour. Returns the number of faults it corrected.
int RepairCells(TCombatMap& Map, TRandom& Random);

/// The origins that a combat uses: the first on each cell, and no more than there are players.
std::vector<TMapOrigin> PlayableOrigins(const std::vector<TMapOrigin>& Origins);

/// Makes a map that was just read safe to fight on: its cells repaired and its origins playable.
/// Floors are left for the caller to fill.
void MakePlayable(TCombatMap& Map, TRandom& Random);
