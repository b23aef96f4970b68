#pragma once

#include "Game/Campaign/Menus/Icons/ScenarioHexagon.h"
#include "Game/Campaign/Scenarios/MinimapLists.h"
#include "Game/Core/Engine/Icons/HexButton.h"

namespace Game {

/// A place in the honeycomb: a scenario with a badge for its lock state, or an empty hexagon.
class TSelectMinimapIcon : public TScenarioHexagon {
public:
    TSelectMinimapIcon(TEngine& OwnEngine, int OwnSlot, int OwnListIndex);

    void Show(const TMinimapFile& File);
    const TMinimapFile& Scenario() const { return Shown; }

    /// The icon fades without growing or shrinking, so that one picture seems to turn into another.
    void KeepSize() { Keeping = true; }

    /// An empty hexagon is never hit.
    bool HitTest() const override;
    float Scale() const override { return Keeping ? 1 : EasedAlpha(); }

    const int Slot;
    const int ListIndex;

private:
    void Animate() override;
    void Render(int Pass) override;
    float Opacity() const override;
    float Brightness() const override { return (1 + Hover.Eased()) / 2; }
    TColor GlowTint() const override { return Hover.Dimmed(White, 3); }

    TMinimapFile Shown;
    THover Hover;
    bool Keeping = false;
};

/// The way back, or to another page.
class TNavigateIcon : public TMenuHexButton {
public:
    TNavigateIcon(TEngine& OwnEngine, TMenuSymbol OwnKind);
};

} // namespace Game
