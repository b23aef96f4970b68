#pragma once

#include "Framework/Software/SoftwareCanvas.h"
#include "Game/Game.h"
#include "Platform/Store/UserStore.h"
#include "Support/FakeLauncher.h"
#include "Support/RecordingAudio.h"
#include "Support/Scenarios/SampleScenario.h"
#include "Support/TemporaryFolder.h"

#include <set>

namespace Game {

/// The progress codes that mark every page of the tutorial as seen.
std::vector<std::string> TutorialCodes();

void GrantCodes(TUserStore& Store, const std::vector<std::string>& Codes);

/// A window without a display.
class THeadlessWindow final : public TGameWindow {
public:
    TCanvas& Canvas() override { return Pixels; }
    void Render(TColor ClearColor, const std::function<void()>& Draw) override;
    bool SaveFrame(const TPath& File) override;
    void ProcessMessages() override {}
    std::string ClipboardText() override { return Clipboard; }
    void Minimize() override { Minimized = true; }
    void Close() override { Closed = true; }

    TSoftwareCanvas Pixels;
    TPoint Size;

    /// While this is off all drawing code runs but no pixel is filled, which is many times faster.
    bool Painting = false;

    std::string Clipboard;
    bool Minimized = false;
    bool Closed = false;
    int FrameCount = 0;
};

/// The real game with the shipped content, on the software device, in a program folder of its own, with
/// scripted input, a wound clock and a fixed seed. The running test fails when anything asks for an
/// image, a frame or a phrase that is not there. (A sound cannot be missing: the loader would fail.)
///
/// Prepare `Settings` and `Folder`, which has no scenarios at first, then `Start`.
class TGameHarness {
public:
    TGameHarness();
    ~TGameHarness();

    /// Starts the game, ending one that runs, and loads its media.
    void Start(const std::vector<std::string>& Parameters = {});

    /// The same up to the moment when loading would begin; false when the game would show a failure dialog.
    bool Launch(const std::vector<std::string>& Parameters = {});
    void Quit() { Running.reset(); }

    /// Starts as "-play" does.
    void StartQuickPlay(const TCombatMap& Map);

    /// Starts, and goes straight to the world map of a new campaign. The scenario is written to "maps";
    /// `SetUp` may change its line-up, in which the first player is a human with the mouse.
    void StartCampaign(const TSampleScenario& Scenario = {}, const std::function<void(TCampaign&)>& SetUp = {});
    void StartCampaign(const TPath& Archive, const std::function<void(TCampaign&)>& SetUp = {});

    /// Has the tutorial's pages count as seen from the next start on.
    void SkipTutorial();
    void GrantCodes(const std::vector<std::string>& Codes);
    void InstallShippedScenarios();

    /// Runs the frame loop: one frame and one tick each time.
    void Tick(int Count = 1);

    /// The same as on a slow machine, with one frame for so many ticks. It is also quicker.
    void TickWithFewFrames(int Count, int TicksPerFrame = 10);

    /// Ticks until the condition holds; false when it does not within the limit.
    [[nodiscard]] bool TickUntil(const std::function<bool()>& Condition, int Limit = 3000);
    [[nodiscard]] bool TickUntilMode(TGameMode Mode, int Limit = 3000);

    /// Draws frames, with no tick, until the scenario scanner's thread has made the condition hold.
    [[nodiscard]] bool AwaitScanner(const std::function<bool()>& Condition);

    void MoveMouse(TVec2 Position);

    /// Keeps the cursor for half a second on something that moves as it and its neighbours swell.
    void FollowWithMouse(const std::function<TVec2()>& Place);

    void Click(TVec2 Position, TMouseButton Button = TMouseButton::Left);
    void PressKey(int VirtualKey, bool Ctrl = false);
    void Type(std::string_view Text);
    void Resize(TPoint Size);

    /// Paints the present state, without a tick.
    const TPixmap& Paint();

    /// Adds the present state to the gallery as "Game/<Name>", when a gallery is being made.
    void AddToGallery(std::string_view Name);

    /// For a screen that follows the window's size: at the present one, and as "<Name>Large" at 1920 x 1080.
    /// Before each picture the screen gets so many ticks to settle.
    void AddToGalleryAtBothSizes(std::string_view Name, int SettlingTicks = 0);

    /// How often a sample, such as "ItemClick.ogg", has been played.
    int TimesPlayed(std::string_view Sample) const;

    TGame& Game() { return *Running; }
    TEngine& Engine() { return Running->Engine; }
    TFrameState& Frame() { return Running->Engine.Frame; }

    const TTemporaryFolder Folder;
    TGameSettings Settings;
    std::uint64_t Seed = 1;
    THeadlessWindow Window;
    TKeyboardState Keyboard;
    TFakeLauncher Launcher;
    TUserStore Store{Folder / "store.conf"};

    /// Belongs to the running game.
    TRecordingAudioDevice* Audio = nullptr;
    TDuration Now{};

private:
    void ReportMissing(const std::string& What);

    std::set<std::string> Missing;
    std::unique_ptr<TGame> Running;
};

} // namespace Game
