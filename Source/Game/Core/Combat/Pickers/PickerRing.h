#pragma once

#include "Game/Core/Combat/Pickers/PickerIcon.h"

namespace Game {

/// How far the ring runs inside the screen's border.
inline constexpr float PickerRingMargin = 50;

/// The largest that a focused icon of any picker grows.
inline constexpr float LargestPickerIcon = 84;

/// How far into the screen the ring's icons reach from its edges, a focused one and its glow included. What
/// must stay readable while a picker is open keeps inside.
inline constexpr float PickerRingReach = PickerRingMargin + LargestPickerIcon / 2 + 4;

/// Lays a picker's icons out as a chain along a rounded rectangle near the screen's border. The chain is
/// centred on one of eight anchors, and glides to the next when the ring is turned.
class TPickerRing {
public:
    void SetRingPosition(int Value);

    /// One anchor counter-clockwise.
    void Turn();
    bool IsTurning() const { return TargetRingPosition != RingPosition; }

    void Update();
    void Layout(const std::vector<TPickerIcon*>& Icons, const TPickerLook& Look, const TFrameState& Frame) const;

    int RingPosition = 4;
    int TargetRingPosition = 4;

private:
    TLevel TurnProgress;
};

} // namespace Game
