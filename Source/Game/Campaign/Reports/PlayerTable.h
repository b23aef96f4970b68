#pragma once

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Core/Engine/Screens/PromptScreen.h"
#include "Game/Core/Engine/Scripts/ReportRow.h"
#include "Game/Core/Engine/Scripts/Titles.h"

namespace Game {

inline constexpr int PlayerRowHeight = 38;

/// The line of one world-map player in a table. It shows the player as it was when the table opened.
class TPlayerRow : public TReportRow {
protected:
    TPlayerRow(TEngine& OwnEngine, const TCampaign& Campaign, int PlayerIndex, int Width,
               std::vector<int> OwnShortColumns, std::vector<int> OwnLongColumns);

    void DrawPlayer() { DrawWizard(Wizard.Icon, Wizard.Color, Player.Name); }

    const TMiniPlayer Player;

private:
    const TWizard& Wizard;
};

/// How the rows of a table come and go.
struct TTablePace {
    float Overshoot; ///< How far beyond the screen's edge a row starts.
    float SlideSeconds;
    float ShowSeconds;
};

/// A report with a row for each of some world-map players. It closes by itself when they begin to leave,
/// but keeps them in place while a tutorial page is being read.
class TPlayerTable : public TPromptScreen {
protected:
    TPlayerTable(TEngine& OwnEngine, TCampaign& OwnCampaign, TGameMode Mode, TFadeRates Rates, TTablePace OwnPace,
                 int ProcessPriority = Priority::Normal);

    /// Starts the table anew with as many of the players as fit, and returns the height of its first row.
    template <typename TRow>
    int AddRows(const std::vector<int>& Order)
    {
        Root.Clear();
        const int Count = std::clamp((Frame.Height() - RoomForTitles) / PlayerRowHeight, 0, CountOf(Order));
        const int Top = Round(Frame.Height() * 0.55 - Count * PlayerRowHeight / 2.0);
        const float Overshoot = Engine.Random.Chance(0.5) ? -Pace.Overshoot : Pace.Overshoot;
        for (int Index = 0; Index < Count; ++Index)
            Root.Add<TRow>(Campaign, Order[Index]).Place(Index, Top, Overshoot, Pace.SlideSeconds, Pace.ShowSeconds);
        return Top;
    }

    void AddHeading(std::string_view PhraseKey, int CentreY, TGradient Colors = {0xFFFFF5C5, 0xFF9B7F59});
    void AddSubheading(std::string Text, const TFont& Font, int CentreY, TGradient Colors);

    /// Lets the turn go on at once, so that an action menu is back before the next frame.
    void ReturnToWorldMap();

    TCampaign& Campaign;

private:
    static constexpr int RoomForTitles = 100;

    void AddTitle(std::string Text, const TFont& Font, int CentreY, TGradient Colors, float DelaySeconds);
    void Step() override;

    const TTablePace Pace;
};

} // namespace Game
