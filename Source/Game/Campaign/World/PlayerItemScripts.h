#pragma once

#include "Game/Core/Engine/Icons/FadingIcon.h"
#include "Shared/Maps/Scenario.h"

namespace Game {

using TPlayerItemMenuIcon = TFadingIcon;

/// The round badge for a cell of the world map: its item, or else an emblem, on its region's colour.
class TItemIcon : public TPlayerItemMenuIcon {
public:
    enum TPass { BackdropPass, DiscPass, PicturePass, PassCount };

    TItemIcon(TEngine& OwnEngine, const TScenarioCell& Cell, const TRegions& Regions);

    const TMinimapItem Item;
    const int Region;

private:
    void Render(int Pass) override;
    void DrawPicture();

    const int Emblem;
    TColor Color = 0xFFA0BDD6;
};

} // namespace Game
