#pragma once

#include "Base/Color.h"
#include "Game/Core/Rules/Board/BoardCell.h"

namespace Game {

/// What a combat tells whoever shows it. A simulation keeps the empty defaults.
class TCombatListener {
public:
    virtual ~TCombatListener() = default;

    /// The board has a new size or new cells.
    virtual void BoardReset() {}

    /// A quake or a bridge moved: the two cells changed places with everything on them.
    virtual void CellsSwapped(TPoint, TPoint) {}

    /// A wave with an effect reached a colour cell, which still has its old colour and knows its target.
    virtual void WaveReachedCell(TPoint, TMatchEffect) {}

    /// A blast reached the cell or it was cut off from its owner, so it may take any colour.
    virtual void CellScrambled(TPoint) {}

    /// A flashing cell passed the flash on.
    virtual void FlashSpread(TPoint) {}

    // The next three are told while the thing still lies on its cell. They are to make no sound
    // while `TMapMatching::Muted` is set.
    virtual void GemPickedUp(TPoint, TMagicColor) {}
    virtual void SlotContentPickedUp(TPoint, TSlotContent, bool /*ByPlayer*/) {}
    virtual void ArtifactTouched(TPoint, TArtifactKind) {}

    /// Told for each cell of a large slot that has just become a plain cell.
    virtual void SlotCellDissolved(TPoint) {}

    virtual void BombExploded(TPoint) {}
    virtual void DynamiteExploded(TPoint) {}

    /// Told before the spell works, so the caster is still the current player. The index is -1 for a
    /// spell that the table lacks.
    virtual void SpellCast(int /*Spell*/, bool /*Countered*/) {}

    /// A spell cascade of that colour is to start on the cell.
    virtual void SpellTouchedCell(TPoint, TColor) {}

    /// A spell or a reward added enchantments or went after them.
    virtual void EnchantmentsChanged() {}

    /// The combat has begun to wait for a human's choice.
    virtual void HumanAwaited(bool /*FirstRound*/) {}
};

} // namespace Game
