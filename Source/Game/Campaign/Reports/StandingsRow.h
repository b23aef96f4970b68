#pragma once

#include "Game/Campaign/Reports/PlayerTable.h"

namespace Game {

inline constexpr TTablePace StandingsPace{.Overshoot = 350, .SlideSeconds = 1.25f, .ShowSeconds = 30};

/// How a player stands: who leads it, its team, the share of its spells that it knows, its gems and
/// its triumphs.
class TStatusReportIcon : public TPlayerRow {
public:
    TStatusReportIcon(TEngine& OwnEngine, const TCampaign& Campaign, int PlayerIndex);

private:
    void DrawCells() override;
    void DrawSpellShare(const TFace& Face);
    void DrawGems(const TFace& Face);
    void DrawGem(TMagicColor Color, bool Held, TVec2 Centre, float Opacity);
    void DrawTriumphs(const TFace& Face);

    const float SpellShare;
};

using TVictoryStatusReportIcon = TStatusReportIcon;

} // namespace Game
