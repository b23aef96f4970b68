#include "Game/Core/Rules/Magic/AbundanceSpell.h"
#include "Platform/Audio/LoopbackAudioDevice.h"
#include "Support/Game/GameHarness.h"
#include "Support/Game/SampleBoard.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace Game {
namespace {

constexpr TPoint SmallScreen{800, 600};
constexpr TPoint LargeScreen{1920, 1080};
constexpr TPoint LargestBoard{256, 256};

/// Ten seconds: about two rounds of floods, each as long as it naturally lasts.
constexpr int FramesMeasured = 600;

constexpr TPoint CellsFilling(TPoint Screen)
{
    return {Screen.X / CombatLayout.Pitch.X + 2, Screen.Y / CombatLayout.Pitch.Y + 2};
}

void ReportPeakMemory(benchmark::State& State)
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    State.counters["PeakMB"] = static_cast<double>(Usage.ru_maxrss) / 1024;
}

/// Four computer players, who hold a share of what is in sight between them, in the middle of a flood.
/// The game is in low quality, as it always is on the software device.
void StartCombat(TGameHarness& Harness, TPoint Screen, TPoint BoardSize, int PercentHeld = 50)
{
    const TPoint Quarter = CellsFilling(Screen) / 4;
    TCombatMap Map =
        SampleBoard(BoardSize, {Quarter, Quarter * 3, {Quarter.X * 3, Quarter.Y}, {Quarter.X, Quarter.Y * 3}});
    Map.RandomGems = BoardSize.X * BoardSize.Y / 50;
    Harness.Settings.Resolution = Screen;
    Harness.Settings.LowQuality = true;
    Harness.SkipTutorial();
    Harness.StartQuickPlay(Map);

    TCombat& Combat = Harness.Game().Combat;
    for (TGamePlayer& Player : Combat.Players.Active()) {
        Player.AILevel = 3;
        TAbundance(Combat).GrowArea(Player.Slot, 4 * Quarter.X * Quarter.Y * PercentHeld / 100);
        while (Combat.Matching.Tick() > 0) {
        }
    }
    Harness.Tick(300);
    if (Harness.TickUntil([&] { return Combat.Map.IsIdle(); }))
        Harness.Tick(30);
    Harness.Window.Painting = true;
}

/// Drawing and a tick of the game.
void CombatFrame(benchmark::State& State, TPoint Screen, TPoint BoardSize)
{
    TGameHarness Harness;
    StartCombat(Harness, Screen, BoardSize);
    for ([[maybe_unused]] const auto Iteration : State)
        Harness.Tick();
    ReportPeakMemory(State);
}

/// A hard case: a board that is nearly all free, just after a blast, with a spell rippling over it.
void BlastFrame(benchmark::State& State)
{
    TGameHarness Harness;
    StartCombat(Harness, LargeScreen, CellsFilling(LargeScreen), 1);
    TGameMapView& View = Harness.Game().MapView;
    for ([[maybe_unused]] const auto Iteration : State) {
        View.Drawing.KeepOverlayVisible();
        View.SpellCascade.Start({}, White);
        Harness.Tick();
    }
}

/// Drawing alone, which must not depend on how much of the board is out of sight.
void CombatDrawing(benchmark::State& State, TPoint BoardSize)
{
    TGameHarness Harness;
    StartCombat(Harness, SmallScreen, BoardSize);
    for ([[maybe_unused]] const auto Iteration : State) {
        Harness.Game().RenderFrame();
        State.PauseTiming();
        Harness.Game().ProcessTick();
        State.ResumeTiming();
    }
}

/// One of the largest shipped worlds, while the dice roll and the pawns walk.
void WorldMapFrame(benchmark::State& State)
{
    TGameHarness Harness;
    Harness.Settings.LowQuality = true;
    Harness.SkipTutorial();
    Harness.InstallShippedScenarios();
    Harness.StartCampaign(Harness.Folder / "maps/Tempest.mini");
    Harness.Tick(TicksPerSecond);
    Harness.Window.Painting = true;
    for ([[maybe_unused]] const auto Iteration : State)
        Harness.Tick();
}

/// The longest chain of buttons, with the cursor on one of them.
void MainMenuFrame(benchmark::State& State)
{
    TGameHarness Harness;
    Harness.Settings.LowQuality = true;
    Harness.Start();
    Harness.Frame().GameMode = ModeMainMenu;
    Harness.Frame().CampaignActive = true;
    Harness.MoveMouse(Harness.Frame().At(0.35f, 0.6f));
    Harness.Tick(300);
    Harness.Window.Painting = true;
    for ([[maybe_unused]] const auto Iteration : State)
        Harness.Tick();
}

/// From the archives on disk to the first frame after loading, with every sound decoded.
void StartUp(benchmark::State& State)
{
    TGameHarness Host;
    Host.Settings.LowQuality = true;
    Host.Window.Size = SmallScreen;
    Host.Window.Painting = true;
    for ([[maybe_unused]] const auto Iteration : State) {
        TGame Game({Host.Folder.Path, Host.Settings, Host.Window, Host.Keyboard, Host.Launcher, Host.Store,
                    std::make_unique<TLoopbackAudioDevice>(), SteadyTime, Host.Seed},
                   {});
        if (!Game.LoadDefinitions() || !Game.DeviceInit())
            return State.SkipWithError("The content is missing.");
        Game.Start();
        Game.TimerTick();
        Game.TimerTick();
    }
    ReportPeakMemory(State);
}

void OverTenSeconds(benchmark::internal::Benchmark* Benchmark)
{
    Benchmark->Iterations(FramesMeasured)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(CombatFrame, , SmallScreen, CellsFilling(SmallScreen))
    ->Name("Frame/Combat800x600")
    ->Apply(OverTenSeconds);
BENCHMARK_CAPTURE(CombatFrame, , LargeScreen, CellsFilling(LargeScreen))
    ->Name("Frame/Combat1920x1080")
    ->Apply(OverTenSeconds);
BENCHMARK_CAPTURE(CombatFrame, , SmallScreen, LargestBoard)->Name("Frame/Combat256x256Board")->Apply(OverTenSeconds);
BENCHMARK_CAPTURE(CombatDrawing, , CellsFilling(SmallScreen))->Name("Draw/BoardFillingTheView")->Apply(OverTenSeconds);
BENCHMARK_CAPTURE(CombatDrawing, , LargestBoard)->Name("Draw/256x256Board")->Apply(OverTenSeconds);
BENCHMARK(BlastFrame)->Name("Frame/Blast1920x1080")->Apply(OverTenSeconds);
BENCHMARK(WorldMapFrame)->Name("Frame/WorldMap")->Apply(OverTenSeconds);
BENCHMARK(MainMenuFrame)->Name("Frame/MainMenu")->Apply(OverTenSeconds);
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Game
