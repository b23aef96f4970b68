#include "Support/Game/GameHarness.h"

#include "Base/Text.h"
#include "Framework/Widgets/Pictures.h"
#include "Support/Gallery.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <thread>

namespace Game {

namespace {

/// A hair over a sixtieth of a second, so that a frame never passes without its tick.
constexpr TDuration TickLength(1'000'000 / TicksPerSecond + 1);

} // namespace

std::vector<std::string> TutorialCodes()
{
    return {"tut_minimap",   "tut_status",    "tut_rewards", "tut_combathum",
            "tut_combatcpu", "tut_magicmenu", "tut_wizards"};
}

void GrantCodes(TUserStore& Store, const std::vector<std::string>& Codes)
{
    TKeyCodes Held;
    Held.LoadFromRegistry(Store);
    for (const std::string& Code : Codes)
        Held.AddKey(Code);
    Held.SaveToRegistry(Store);
}

void THeadlessWindow::Render(TColor ClearColor, const std::function<void()>& Draw)
{
    Pixels.BeginFrame(Painting ? Size : TPoint{1, 1}, ClearColor);
    Draw();
    Pixels.Flush();
    ++FrameCount;
}

bool THeadlessWindow::SaveFrame(const TPath& File)
{
    return SavePng(Pixels.ReadFrame(), File);
}

TGameHarness::TGameHarness()
{
    for (const char* Name : {"media.data", "wizards.data", "sounds.data", "music"})
        std::filesystem::create_symlink(FindProgramFolder() / Name, Folder / Name);
    Settings.MultiCore = false;
    Window.Pixels.OnMissingPattern = [this](const TImage& Image, int Pattern) {
        ReportMissing(fmt::format("frame {} of the image \"{}\"", Pattern, Image.Name()));
    };
}

TGameHarness::~TGameHarness() = default;

bool TGameHarness::Launch(const std::vector<std::string>& Parameters)
{
    Quit();
    auto Device = std::make_unique<TRecordingAudioDevice>();
    Audio = Device.get();
    Running = std::make_unique<TGame>(TEnvironment{Folder.Path, Settings, Window, Keyboard, Launcher, Store,
                                                   std::move(Device), [this] { return Now; }, Seed},
                                      ParseSwitches(Parameters));
    Window.Size = Frame().ScreenSize;
    Window.Closed = false;
    Engine().Phrases.OnFault = Engine().Stories.OnFault = [this](std::string_view Key) {
        ReportMissing(fmt::format("a text \"{}\" with the right placeholders", Key));
    };
    if (!Game().LoadDefinitions() || !Game().DeviceInit())
        return false;
    Game().Start();
    MoveMouse(Frame().Centre());
    return true;
}

void TGameHarness::Start(const std::vector<std::string>& Parameters)
{
    if (!Launch(Parameters))
        throw std::runtime_error("The game cannot read its definitions or its console's font.");
    Game().TimerTick();
    if (Game().Loader.HasFailed())
        throw std::runtime_error(Game().Loader.Console.Lines().rbegin()[1].Text);
}

void TGameHarness::StartQuickPlay(const TCombatMap& Map)
{
    ASSERT_TRUE(WriteFile(Folder / "Quick.map", WriteCombatMap(Map)));
    Start({"-play", "Quick.map"});
    ASSERT_EQ(Frame().GameMode, ModeCombat);
}

void TGameHarness::StartCampaign(const TSampleScenario& Scenario, const std::function<void(TCampaign&)>& SetUp)
{
    StartCampaign(Scenario.Write(Folder.Path), SetUp);
}

void TGameHarness::StartCampaign(const TPath& Archive, const std::function<void(TCampaign&)>& SetUp)
{
    Start();
    TCampaign& Campaign = Game().Campaign;
    ASSERT_TRUE(Campaign.LoadScenario(Archive));
    if (SetUp)
        SetUp(Campaign);
    Campaign.Manager.NewCampaign();
    Frame().GameMode = ModeWorldMap;
}

void TGameHarness::SkipTutorial()
{
    GrantCodes(TutorialCodes());
}

void TGameHarness::GrantCodes(const std::vector<std::string>& Codes)
{
    Game::GrantCodes(Store, Codes);
}

void TGameHarness::InstallShippedScenarios()
{
    std::filesystem::copy(FindProgramFolder() / "maps", Folder / "maps");
}

void TGameHarness::Tick(int Count)
{
    TickWithFewFrames(Count, 1);
}

void TGameHarness::TickWithFewFrames(int Count, int TicksPerFrame)
{
    while (Count > 0 && !Window.Closed) {
        // In turbo mode the game ticks once each time, whatever the clock says.
        const int Together = Frame().TurboMode ? 1 : std::min(Count, TicksPerFrame);
        Now += Together * TickLength;
        Game().TimerTick();
        Count -= Together;
    }
}

bool TGameHarness::TickUntil(const std::function<bool()>& Condition, int Limit)
{
    for (; Limit > 0 && !Condition(); --Limit)
        Tick();
    return Condition();
}

bool TGameHarness::TickUntilMode(TGameMode Mode, int Limit)
{
    return TickUntil([&] { return Frame().GameMode == Mode; }, Limit);
}

bool TGameHarness::AwaitScanner(const std::function<bool()>& Condition)
{
    const TDuration GiveUp = SteadyTime() + std::chrono::minutes(1);
    for (Game().RenderFrame(); !Condition() && SteadyTime() < GiveUp; Game().RenderFrame())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Condition();
}

void TGameHarness::MoveMouse(TVec2 Position)
{
    Game().MouseMove(Round(Position));
}

void TGameHarness::FollowWithMouse(const std::function<TVec2()>& Place)
{
    for (int Count = 0; Count < TicksPerSecond / 2; ++Count) {
        MoveMouse(Place());
        Tick();
    }
}

void TGameHarness::Click(TVec2 Position, TMouseButton Button)
{
    // Some menus learn what is hovered as they are drawn.
    MoveMouse(Position);
    Game().RenderFrame();
    Game().MouseDown(Button, Round(Position));
    Game().MouseUp(Button, Round(Position));
}

void TGameHarness::PressKey(int VirtualKey, bool Ctrl)
{
    if (Ctrl)
        Keyboard.Press(Key::Control);
    Keyboard.Press(VirtualKey);
    Game().KeyDown({VirtualKey, Ctrl});
    Keyboard.Release(VirtualKey);
    if (Ctrl)
        Keyboard.Release(Key::Control);
}

void TGameHarness::Type(std::string_view Text)
{
    for (const char32_t Character : ToUtf32(Text)) {
        PressKey(CharToVirtualKey(Character));
        Game().KeyPress(Character);
    }
}

void TGameHarness::Resize(TPoint Size)
{
    Window.Size = Size;
    Game().Resize(Size);
}

const TPixmap& TGameHarness::Paint()
{
    const bool WasPainting = std::exchange(Window.Painting, true);
    Game().RenderFrame();
    Window.Painting = WasPainting;
    return Window.Pixels.Frame();
}

void TGameHarness::AddToGallery(std::string_view Name)
{
    // Painted in any case, so that a test takes the same course with and without a gallery.
    Paint();
    if (const std::optional<TPath> File = GalleryFile(fmt::format("Game/{}", Name))) {
        EXPECT_TRUE(Window.SaveFrame(*File));
    }
}

void TGameHarness::AddToGalleryAtBothSizes(std::string_view Name, int SettlingTicks)
{
    Tick(SettlingTicks);
    AddToGallery(Name);
    const TPoint Size = Window.Size;
    Resize({1920, 1080});
    Tick(SettlingTicks);
    AddToGallery(fmt::format("{}Large", Name));
    Resize(Size);
    Game().RenderFrame();
}

int TGameHarness::TimesPlayed(std::string_view Sample) const
{
    return static_cast<int>(std::ranges::count_if(
        Audio->PlayedSamples, [Sample](const auto& Played) { return Played.Name.ends_with(Sample); }));
}

void TGameHarness::ReportMissing(const std::string& What)
{
    if (Missing.insert(What).second)
        ADD_FAILURE() << "The game asked for " << What << ", which the content does not have.";
}

} // namespace Game
