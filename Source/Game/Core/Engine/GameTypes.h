#pragma once

#include "Base/Rect.h"

#include <cstdint>

namespace Game {

/// The screen that is active. A screen hands over by assigning another mode, as a rule after a fade.
enum TGameMode : std::uint8_t {
    ModeCombat = 1,
    ModeWorldMap = 2,
    ModeVersus = 4,
    ModeCombatReport = 5,
    ModeVictory = 6,
    ModeStatus = 7,
    ModeMainMenu = 8,
    ModeWizardSetup = 9,
    ModeSelectScenario = 10,
    ModeReward = 11,
    ModeRankings = 12,
    ModeSaveGame = 13,
    ModeLoadGame = 14,
    ModeLoadFailed = 15,
    ModeScenarioFailed = 16,
    ModeCredits = 19,
    ModeLogo = 21,
    ModeUnlocked = 22,
    ModeStory = 23,
};

/// The input panel that is open during a human's turn of a combat.
enum class TPicker { None, MouseColor, MouseMagic, KeyboardColor, KeyboardMagic };

/// What all screens share about the frame in progress.
struct TFrameState {
    TGameMode GameMode = ModeMainMenu;
    TPoint ScreenSize{800, 600};
    TPoint CursorPos;

    /// The cell of the board or of the world map under the cursor.
    TPoint HoverCell = NoPoint;

    /// Counts ticks; it drives the animations that never end.
    int FrameCounter = 0;

    /// The combat ticks as fast as it can and is drawn four times a second.
    bool TurboMode = false;

    bool ScreenshotRequested = false;

    /// A keyboard player is to move: the cursor is dimmed and does not scroll the view.
    bool MouseInactive = false;

    TPicker ActivePicker = TPicker::None;
    bool PickerHidden = false;

    /// A tutorial page is shown and swallows all input.
    bool TutorialVisible = false;

    /// A campaign is in progress, and the main menu offers to continue and to save it.
    bool CampaignActive = false;

    /// The program was started for one combat and ends with it.
    bool QuickPlay = false;

    int Width() const { return ScreenSize.X; }
    int Height() const { return ScreenSize.Y; }
    TBox Screen() const { return {{}, ScreenSize}; }

    /// The point at these fractions of the screen's width and height.
    TVec2 At(float Across, float Down) const { return TVec2(Across, Down) * ScreenSize; }
    TVec2 Centre() const { return At(0.5f, 0.5f); }

    /// How much larger than 800 x 600 the screen is, as a factor for lengths.
    float PictureScale() const { return std::sqrt(Ratio(static_cast<double>(Width()) * Height(), 800 * 600)); }
};

} // namespace Game
