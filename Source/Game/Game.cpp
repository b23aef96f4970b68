#include "Game/Game.h"

#include "Game/Core/Engine/Screenshots.h"
#include "Game/Core/Rules/QuickPlay.h"
#include "Shared/Maps/NamedFile.h"

#include <fmt/core.h>

namespace Game {

namespace {

constexpr std::chrono::milliseconds TurboFrameInterval(250);

} // namespace

TGame::TGame(TEnvironment Environment, TCommandLine OwnCommandLine)
    : CommandLine(std::move(OwnCommandLine)), Engine(std::move(Environment))
{
    if (CommandLine.NoSound)
        Engine.Sound.MasterVolume = 0;
    if (CommandLine.NoMusic)
        Engine.Sound.MusicVolume = 0;
    if (Engine.Settings.Resolution != NoPoint)
        Engine.Frame.ScreenSize = Engine.Settings.Resolution;
    Combat.Settings.MultiCore = Engine.Settings.MultiCore;
    Combat.Settings.LowQuality = Engine.Settings.LowQuality;
    Campaign.Saves.NoLoadCheck = CommandLine.NoLoadCheck;
    Engine.Timer.OnProcess = [this] { ProcessTick(); };
    ManagerView.OnCombatOver = [this] { CombatReport.ShowResults(); };
    CampaignView.OnCampaignWon = [this](int Winner) { VictoryMenu.Winner = Winner; };
    ManagerView.OnBreakOff = [this] { RestoreCampaign(); };
}

TGame::~TGame()
{
    if (Engine.KeyCodes.Count() > 0)
        Engine.KeyCodes.SaveToRegistry(Engine.Store);
}

bool TGame::LoadDefinitions()
{
    TArchiveAccess& Archives = Engine.Archives;
    if (!Engine.Phrases.LoadFromPath(Archives, "/wizards.data | phrases.txt")
        || !Engine.Stories.LoadFromPath(Archives, "/wizards.data | stories.txt"))
        return false;
    if (!LoadRuleBook(Book, Archives, Engine.Phrases))
        return false;
    Engine.KeyCodes.LoadFromRegistry(Engine.Store);
    return true;
}

void TGame::Start()
{
    Engine.Frame.QuickPlay = StartQuickPlay();
    Engine.Frame.GameMode = Engine.Frame.QuickPlay ? ModeCombat : ModeLogo;
    LastRenderTick = Engine.Clock();
}

void TGame::TimerTick()
{
    if (CloseRequested && !Combat.ExtremeAI.IsSearching()) {
        Engine.Window.Close();
        return;
    }
    if (Loader.HasFailed()) {
        Loader.DrawConsole();
        return;
    }
    if (!Loader.HasFinished()) {
        Loader.LoadAll(!CommandLine.NoAudio());
        return;
    }
    if (std::exchange(FirstFrame, false))
        ScenarioBrowser.SetScenarioBrowsing(true);

    Engine.Events.EventTimer.Notify();
    if (Engine.Frame.TurboMode)
        RunTurboFrame();
    else
        RunFrame();
    if (std::exchange(Engine.Frame.ScreenshotRequested, false))
        TakeScreenshot();
}

void TGame::RenderFrame()
{
    Engine.Window.Render(ClearColor(), [this] {
        Engine.Canvas.MipMapping = true;
        Engine.Events.EventRender.Notify();
    });
}

void TGame::ProcessTick()
{
    Engine.Events.EventProcess.Notify();
    ++Engine.Frame.FrameCounter;
}

void TGame::KeyDown(TKeyDown Press)
{
    if (!AcceptPress())
        return;
    // Tab is the dialog key, which knows nothing of Ctrl.
    if (Press.Key == Key::Tab)
        Press.Ctrl = false;
    if (Press.Key == Key::F12)
        Engine.Frame.ScreenshotRequested = true;
    else
        Engine.Events.EventKeyDown.Notify(Press);
}

void TGame::KeyPress(char32_t Character)
{
    if (IsRunning())
        Engine.Events.EventKeyPress.Notify(Character);
}

void TGame::MouseDown(TMouseButton Button, TPoint Position)
{
    Engine.Frame.CursorPos = Position;
    if (AcceptPress())
        Engine.Events.EventMouseDown.Notify(Button);
}

void TGame::MouseUp(TMouseButton Button, TPoint Position)
{
    Engine.Frame.CursorPos = Position;
    if (IsRunning())
        Engine.Events.EventMouseUp.Notify(Button);
}

void TGame::MouseMove(TPoint Position)
{
    Engine.Frame.CursorPos = Position;
    if (IsRunning())
        Engine.Events.EventMouseMove.Notify();
}

void TGame::Resize(TPoint Size)
{
    Engine.Frame.ScreenSize = Size;
    if (Engine.Frame.GameMode == ModeLogo)
        Logo.Restart();
}

bool TGame::CloseQuery()
{
    if (!Combat.ExtremeAI.IsSearching())
        return true;
    Combat.ExtremeAI.TerminateThreads();
    CloseRequested = true;
    return false;
}

bool TGame::StartQuickPlay()
{
    if (!CommandLine.QuickPlayMap)
        return false;
    const std::optional<TPath> File = FindNamedFile(*CommandLine.QuickPlayMap, Engine.Archives.Folder);
    const std::optional<TBytes> Bytes = File ? ReadFile(*File) : std::nullopt;
    if (!Bytes || !Combat.LoadMap(*Bytes) || Combat.Origins.Count() == 0)
        return false;
    SetupQuickPlay(Combat);
    return true;
}

void TGame::RestoreCampaign()
{
    if (!Campaign.Saves.AutoSaveExists())
        return;
    Engine.Frame.CampaignActive = Campaign.Saves.LoadAutoSave();
    Campaign.Saves.DeleteAutoSave();
}

bool TGame::IsScreenShown() const
{
    switch (Engine.Frame.GameMode) {
    case ModeWorldMap: return Campaign.Manager.WhiteOut == 0;
    case ModeStatus: return StatusReport.IsFullyShown();
    case ModeReward: return RewardReport.IsFullyShown();
    case ModeCombat: return ManagerView.IsFullyShown();
    case ModeWizardSetup: return WizardMenu.IsFullyShown();
    default: return false;
    }
}

bool TGame::AcceptPress()
{
    if (Loader.HasFailed())
        Engine.Window.Close();
    return IsRunning();
}

void TGame::RunFrame()
{
    LastRenderTick = Engine.Clock();
    RenderFrame();
    Engine.Timer.Process();
}

void TGame::RunTurboFrame()
{
    if (Engine.Clock() - LastRenderTick > TurboFrameInterval) {
        RenderFrame();
        LastRenderTick = Engine.Clock();
    }
    ProcessTick();
}

TColor TGame::ClearColor() const
{
    if (Engine.Frame.TurboMode || Engine.Frame.GameMode == ModeLogo)
        return Black;
    if (Engine.Frame.GameMode == ModeMainMenu)
        return 0xFF43405B;
    return Engine.Settings.LowQuality ? 0xFF2C293B : 0xFF201E2B;
}

void TGame::TakeScreenshot()
{
    // A picture that cannot be saved is no reason to interrupt a game.
    const TPath File = NextScreenshotFile(Engine.Archives.Folder);
    if (!Engine.Window.SaveFrame(File))
        fmt::print(stderr, "Cannot write {}\n", File.string());
    Engine.Timer.Reset();
}

} // namespace Game
