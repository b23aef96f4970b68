#include "Game/Core/Combat/Pickers/PickerRing.h"

#include "Game/Core/Combat/Pickers/RoundUtils.h"

namespace Game {

namespace {

constexpr TVec2 Margin{PickerRingMargin, PickerRingMargin};

float ExtraGapBefore(const TPickerIcon& Icon, const TPickerLook& Look)
{
    const bool Switches = Icon.Item.Action == TPickerAction::OpenSpells || Icon.Item.Action == TPickerAction::Back;
    return Switches ? Look.SwitchGap * Icon.EasedAlpha() : 0;
}

float LinkLength(const TPickerIcon& Icon, const TPickerLook& Look)
{
    return Icon.Size + Look.Gap * Icon.EasedAlpha();
}

} // namespace

void TPickerRing::SetRingPosition(int Value)
{
    RingPosition = TargetRingPosition = Value;
    TurnProgress = {};
}

void TPickerRing::Turn()
{
    TargetRingPosition = Wrap(TargetRingPosition - 1, RoundRectAnchorCount);
    TurnProgress = {};
}

void TPickerRing::Update()
{
    if (!IsTurning())
        return;
    TurnProgress.Raise(8);
    if (TurnProgress.IsFull())
        RingPosition = TargetRingPosition;
}

void TPickerRing::Layout(const std::vector<TPickerIcon*>& Icons, const TPickerLook& Look,
                         const TFrameState& Frame) const
{
    const TRoundRect Track{Frame.ScreenSize - Margin * 2, 0.2f * std::min(Frame.Width(), Frame.Height())};
    const auto PointAt = [&](int Anchor, float FromAnchor) {
        return Margin + RoundRectPointAt(RoundRectAnchorOffset(Anchor, Track) + FromAnchor, Track);
    };

    float Along = 0;
    for (const TPickerIcon* Icon : Icons)
        Along -= (ExtraGapBefore(*Icon, Look) + LinkLength(*Icon, Look)) / 2;

    for (TPickerIcon* Icon : Icons) {
        Along += ExtraGapBefore(*Icon, Look);
        const float Middle = Along + LinkLength(*Icon, Look) / 2;
        const TVec2 OnRing =
            Lerp(PointAt(RingPosition, Middle), PointAt(TargetRingPosition, Middle), TurnProgress.Eased());
        Icon->Position = Lerp(OnRing, Frame.Centre(), Icon->Flight());
        Along += LinkLength(*Icon, Look);
    }
}

} // namespace Game
