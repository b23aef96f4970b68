#pragma once

#include "Game/Campaign/Reports/StatusReport.h"
#include "Game/Campaign/World/TurnStrip.h"

namespace Game {

/// The buttons of an action menu, from left to right.
enum TMiniAction : int {
    NoAction = -1,
    ExtraMoveOne,
    ExtraMoveTwo,
    ExtraMoveThree,
    ShowStatistics,
    EndOfTurn,
    GoMainMenu,
};

inline constexpr int MiniActionCount = 6;

/// The row of round buttons that a human gets after walking the dice. The chosen one flies to the middle
/// of the screen, and takes effect once the menu is gone. Subclasses bring the input device.
class TMiniMenu : public TGameScreen {
public:
    void Open(int NewPlayer);

    /// Closes without a choice.
    void Close();

    /// Closes at once, and forgets that the screen was left white.
    void Reset();

    bool IsOpen() const { return State != TStripState::Hidden; }
    bool IsAvailable(int Action) const;
    TVec2 ButtonCentre(int Action) const;

protected:
    struct TButton {
        float Size = 0;
        float Growth = 0;
    };

    /// The ways in which the menus of the two devices differ.
    struct TStyle {
        int TickPriority;
        int OpeningSpeed;

        /// The room left under the buttons.
        int Lift;
    };

    static constexpr float FocusedSize = 84;

    TMiniMenu(TEngine& OwnEngine, TCampaign& OwnCampaign, TStatusReport& OwnStatusReport, TStyle OwnStyle);

    /// Once a tick while the menu waits for a choice.
    virtual void AwaitChoice() = 0;

    /// The size that a button is to reach while the menu is fully shown.
    virtual float WantedSize(int Action) const = 0;
    virtual void Grow(TButton& Button, float TargetSize) const = 0;
    virtual float DiscSize(const TButton& Button) const { return Button.Size; }
    virtual void DrawLabels() {}

    bool IsAwaitingChoice() const { return State == TStripState::Shown; }
    bool IsSelecting() const { return State == TStripState::Appearing || IsAwaitingChoice(); }
    void ChooseFocused();

    const TMiniPlayer& Player() const { return Campaign.Players[PlayerIndex]; }

    TLevel Fade;
    std::array<TButton, MiniActionCount> Buttons;

    /// The button that is hovered or selected.
    int Focus = NoAction;

private:
    void ProcessEvent();
    void AnimateButtons();
    void AnimateDescription();
    void CarryOut(int Action);

    void RenderEvent();
    void DrawDisc(int Action);
    void DrawIcon(int Action);
    void DrawDescription(float PortraitRight);
    void RenderWhiteOut();

    /// How far a button has swollen beyond its usual size, 0..1.
    float Emphasis(int Action) const;

    TCampaign& Campaign;
    TStatusReport& StatusReport;
    const TStyle Style;

    TStripState State = TStripState::Hidden;
    int PlayerIndex = 0;
    int Chosen = NoAction;
    TButton ChosenAs;

    std::array<TLevel, MiniActionCount> Glows;
    TLevel DescriptionFade;
    int DescriptionHold = 0;

    /// The last choice leaves the world map: the screen whitens as the menu closes, and clears as it reopens.
    bool WhiteOut = false;
};

} // namespace Game
