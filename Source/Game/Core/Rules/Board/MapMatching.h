#pragma once

#include "Game/Core/Rules/Board/BoardCell.h"

namespace Game {

class TCombat;

/// Animates every change of colour. A wave travels through the region of the cell it starts on;
/// where it meets the colour it brings, a flash runs on. Both pick up what lies in their way.
class TMapMatching {
public:
    explicit TMapMatching(TCombat& Owner) : Combat(Owner) {}

    /// Every cell becomes idle, so that it can take part in a wave or a flash once more.
    void Reset();

    /// `Color` may also be a `WaveColor`.
    void Start(TPoint Pos, TCellColor Color, TMatchEffect Effect = TMatchEffect::None);

    /// Keeps a wave from running on from this cell.
    void Confine(TPoint Pos);

    /// Calls off the wave of one cell.
    void Cancel(TPoint Pos);

    /// One step of every animated cell; returns how many there were.
    int Tick();

    /// Locks let the flood through.
    bool HasKey = false;

    /// Set while so many waves start at once that their sounds would deafen.
    bool Muted = false;

private:
    /// A cell with something to do in this tick, and when in the tick (0..1) its turn comes.
    struct TDueCell {
        float Moment;
        TPoint Pos;
    };

    void StartWaveCell(TPoint Pos, TCellColor Requested, TMatchEffect Effect, int Distance);
    void StartCaptureCell(TPoint Pos, int Distance);
    void ChooseRandomTarget(TPoint Pos);
    void Enlist(TPoint Pos, int Distance);
    void Resolve(const TDueCell& Due);
    void Spread(const TDueCell& Due);
    void PickUp(TPoint Pos);
    void PickUpGem(TPoint Pos);
    void PickUpSlotContent(TPoint Pos);
    void GrantSlotContent(TSlotContent Content, int Slot);

    TCombat& Combat;
    std::vector<TPoint> Animated;
    std::vector<TDueCell> DueCells;
};

} // namespace Game
