#pragma once

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/World/TurnStrip.h"
#include "Game/Core/Engine/Level.h"
#include "Game/Core/Engine/Screens/GameScreen.h"

namespace Game {

/// Announces a move at the bottom of the world map: a marker grows for each step, and greys out as the
/// pawn walks it.
class TDiceReport : public TGameScreen {
public:
    TDiceReport(TEngine& OwnEngine, const TCampaign& OwnCampaign);

    void Show(const TDiceRoll& NewRoll);

    /// A human's report goes more slowly, and leaves its strip standing for the action menu.
    void Hide(bool Human);

    bool IsVisible() const;
    bool IsRollShown() const;

    /// How many markers, from the last one back, are not greyed out.
    int Remaining = 0;

private:
    struct TMarker {
        float Size = 0;
        float Growth = 0;
        TLevel Dim;
    };

    void ProcessEvent();
    void GrowMarkers();
    void ShrinkMarkers();
    void DimMarkers();

    void RenderEvent();
    std::vector<TVec2> MarkerCentres() const;
    void DrawMarkers(float Risen);
    void DrawMarkerDisc(int Index, TVec2 Centre, float Risen);
    void DrawMarkerIcon(int Index, TVec2 Centre, float Alpha, Blend Mode);

    /// 0 for a step of the dice; 1, 2 and 3 for the fast-start steps, which come last.
    int BonusNumber(int Index) const { return std::max(Index + 1 - (Roll.Steps - Roll.Bonus), 0); }

    const TCampaign& Campaign;
    TStripState State = TStripState::Hidden;
    TLevel Fade;
    TDiceRoll Roll;
    bool HumanFlag = false;
    std::vector<TMarker> Markers;
};

} // namespace Game
