#include "Game/Campaign/Menus/Scenarios/SelectMinimapScripts.h"

#include "Game/Core/Engine/Drawing/Ornaments.h"

namespace Game {

namespace {

/// On this screen the chime does not wait for the cursor to settle.
constexpr THover PromptHover(int Rise)
{
    return {.Rise = Rise, .SoundAbove = 0, .Sound = {TSample::ItemFocus, 43000, 1500, 0.5f}};
}

std::optional<int> BadgeFrame(TLockState State)
{
    switch (State) {
    case TLockState::Winnable: return 3;
    case TLockState::LockedByScenario: return 1;
    case TLockState::Locked: return 0;
    default: return std::nullopt;
    }
}

} // namespace

TSelectMinimapIcon::TSelectMinimapIcon(TEngine& OwnEngine, int OwnSlot, int OwnListIndex)
    : TScenarioHexagon(OwnEngine), Slot(OwnSlot), ListIndex(OwnListIndex), Hover(PromptHover(12))
{}

void TSelectMinimapIcon::Show(const TMinimapFile& File)
{
    Shown = File;
    Banner = File.Banner;
}

bool TSelectMinimapIcon::HitTest() const
{
    static constexpr TPoint Outline[] = {{63, 8}, {112, 36}, {112, 91}, {63, 119}, {15, 91}, {15, 36}};
    return !Shown.Path.empty() && IsCursorInside(Outline, {64, 64}, Scale());
}

void TSelectMinimapIcon::Animate()
{
    if (!IsClosing() && Alpha >= 1)
        Keeping = false;
    Hover.Update(Engine, HitTest());
}

void TSelectMinimapIcon::Render(int Pass)
{
    TScenarioHexagon::Render(Pass);
    if (const std::optional<int> Badge = BadgeFrame(Shown.LockState); Badge && Pass == BadgePass)
        DrawShadowed(Engine, Engine.Images.MinimapStatus, *Badge,
                     {Position + TVec2(8, 2) * Scale(), TVec2(32, 32) * Scale()}, Opacity() * Brightness());
}

float TSelectMinimapIcon::Opacity() const
{
    return EasedAlpha() * Breathe(Engine.Frame, ListIndex, 0.006812f);
}

TNavigateIcon::TNavigateIcon(TEngine& OwnEngine, TMenuSymbol OwnKind)
    : TMenuHexButton(OwnEngine, OwnKind, {.SymbolFadesIn = true})
{
    Hover = PromptHover(16);
}

} // namespace Game
