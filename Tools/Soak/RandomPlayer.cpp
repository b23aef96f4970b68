#include "Soak/RandomPlayer.h"

#include "Soak/Commands.h"
#include "Support/Game/MenuSteps.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace Game;

namespace Soak {

namespace {

/// No screen should hold this player for so long.
constexpr int StuckTicks = 30000;
constexpr int SettlingTicks = 100;

constexpr TPoint ScreenSizes[] = {{640, 465},  {800, 600},  {800, 600},   {801, 599},
                                  {1024, 768}, {700, 1100}, {1920, 1080}, {2560, 470}};

constexpr int AnyKeys[] = {Key::Backspace,   Key::Tab,         Key::Enter,          Key::Escape,     Key::Space,
                           Key::End,         Key::Home,        Key::Left,           Key::Up,         Key::Right,
                           Key::Down,        Key::Delete,      Key::KeypadMultiply, Key::KeypadPlus, Key::KeypadMinus,
                           Key::Function(1), Key::Function(2), Key::Function(4),    Key::F12,        'V'};

constexpr std::string_view Words[] = {
    "Robin", "Zoë", " ",        "</>",    "<tutorial1>",
    "%s {}", "\\n", "水の魔法", "marble", "a name that is much longer than any box has room for, and then some"};

constexpr std::pair<TGameMode, std::string_view> ModeNames[] = {
    {ModeLogo, "logo"},
    {ModeMainMenu, "main menu"},
    {ModeCredits, "credits"},
    {ModeSelectScenario, "scenarios"},
    {ModeScenarioFailed, "scenario failed"},
    {ModeWizardSetup, "wizards"},
    {ModeStory, "story"},
    {ModeWorldMap, "world map"},
    {ModeStatus, "rankings"},
    {ModeVersus, "versus"},
    {ModeCombat, "combat"},
    {ModeCombatReport, "results"},
    {ModeReward, "rewards"},
    {ModeSaveGame, "save"},
    {ModeLoadGame, "load"},
    {ModeLoadFailed, "load failed"},
    {ModeVictory, "victory"},
    {ModeRankings, "final rankings"},
    {ModeUnlocked, "unlocked"},
};

int WeightOf(const TFadingIcon& Icon)
{
    if (dynamic_cast<const TMenuButtonIcon*>(&Icon))
        return 4;
    if (const auto* Control = dynamic_cast<const TControlIcon*>(&Icon))
        return IsHumanKind(Control->Kind) ? 3 : 1;
    if (dynamic_cast<const TPlayerIcon*>(&Icon))
        return 3;
    if (const auto* Scenario = dynamic_cast<const TSelectMinimapIcon*>(&Icon))
        return Scenario->Scenario().Path.empty() ? 0 : 3;
    if (const auto* Button = dynamic_cast<const TMainMenuButtonIcon*>(&Icon)) {
        if (Button->Entry == TMainMenuEntry::Continue || Button->Entry == TMainMenuEntry::Save)
            return 20;
        return Button->Entry == TMainMenuEntry::NewGame || Button->Entry == TMainMenuEntry::Load ? 10 : 3;
    }
    return 1;
}

} // namespace

TRandomPlayer::TRandomPlayer(std::uint64_t Seed) : Random(Seed)
{
    InstallScenarios();
    StartGame();
    const TPath BadSlot = Harness.Game().Campaign.Saves.Slots.SlotPath(SaveSlotCount - 1);
    if (!EnsureFolder(BadSlot.parent_path()) || !WriteFile(BadSlot, TBytes(40, 0xAB)))
        throw std::runtime_error("Cannot write " + BadSlot.string());
}

void TRandomPlayer::InstallScenarios()
{
    // Short ones, which are often won, and the first of the shipped ones for a story and real boards.
    for (const char* Code : {"Digging", "Harbour", "Embers"}) {
        TSampleScenario Scenario;
        Scenario.Header = {.Title = Code,
                           .WizardCount = 2 + Random(3),
                           .TriumphsToWin = 1,
                           .InitialMagic = TInitialMagic::Advanced,
                           .MaxHumans = 4,
                           .GiveCode = Code};
        for (auto& [Key, Map] : Scenario.Maps)
            Map = MakeSampleMap(CountOf(Map.Origins), {7, 6});
        for (const TPoint Cell : Scenario.Cells.Positions())
            if (Scenario.Cells[Cell].Present)
                Scenario.Cells[Cell].Item = static_cast<TMinimapItem>(Random(MinimapItemCount + 1) - 1);
        Scenario.Write(Harness.Folder.Path, fmt::format("Short{}.mini", ++ScenarioCount));
    }
    std::filesystem::copy(FindProgramFolder() / "maps/Digging.mini", Harness.Folder / "maps");
    ++ScenarioCount;
}

void TRandomPlayer::StartGame()
{
    Harness.Seed = Random.Bits();
    Harness.Settings.LowQuality = Random.Chance(0.5);
    Harness.Start();

    // The scanner runs in real time. Waiting for it lets a seed repeat its game.
    AwaitScenarios(Harness, ScenarioCount);
}

void TRandomPlayer::Play(int Ticks)
{
    while (TicksPlayed < Ticks) {
        if (Harness.Window.Closed)
            StartGame();
        // Otherwise the first icons to appear would get all the clicks.
        if (TicksPlayed - ModeEnteredAt < SettlingTicks && Random.Chance(0.3))
            PassTime(SettlingTicks);
        Act();
        if (Random.Chance(0.8))
            PassTime(1 + Random(12));
    }
}

void TRandomPlayer::PassTime(int Ticks)
{
    if (Random.Chance(0.002))
        Harness.Paint();
    Harness.Game().Combat.ExtremeAI.AwaitThreads();
    Harness.TickWithFewFrames(Ticks, 1 + Random(std::min(Ticks, 12)));
    TicksPlayed += Ticks;

    const TGameMode Mode = Harness.Frame().GameMode;
    Visits[Mode].Ticks += Ticks;
    if (std::exchange(LastMode, Mode) != Mode) {
        ++Visits[Mode].Count;
        ModeEnteredAt = TicksPlayed;
    }
    if (TicksPlayed - ModeEnteredAt > StuckTicks)
        throw std::runtime_error(
            fmt::format("Mode {} has not ended since tick {}.", static_cast<int>(Mode), ModeEnteredAt));
}

void TRandomPlayer::Act()
{
    const int Roll = Random(100);
    if (Roll < 5 && Harness.Frame().GameMode == ModeWizardSetup)
        InviteFriends();
    else if (Roll < 50)
        Click();
    else if (Roll < 96)
        PressKey();
    else if (Roll < 99)
        TypeSomething();
    else
        Resize();
}

void TRandomPlayer::InviteFriends()
{
    TScriptObject& Icons = Harness.Game().WizardMenu.Icons();
    for (const TPlayerIcon* Player : OpenIcons<TPlayerIcon>(Icons)) {
        Harness.Click(Player->Position);
        std::vector<TControlIcon*> Devices = OpenIcons<TControlIcon>(Icons);
        std::erase_if(Devices, [](const TControlIcon* Icon) { return !IsHumanKind(Icon->Kind); });
        if (!Devices.empty())
            Harness.Click(Random.Pick(Devices)->Position);
    }
}

void TRandomPlayer::Click()
{
    const std::vector<TVec2> Places = Targets();
    const bool Aims = !Places.empty() && Random.Chance(0.8);
    const TPoint Place =
        Round(Aims ? Random.Pick(Places) : Harness.Frame().At(1.1f * Random() - 0.05f, 1.1f * Random() - 0.05f));
    const auto Button = Random.Chance(0.95) ? TMouseButton::Left : static_cast<TMouseButton>(1 + Random(2));

    // Now the cursor only rests there, now the click comes before the game has seen it arrive.
    Harness.MoveMouse(Place);
    if (Random.Chance(0.7))
        PassTime(1 + Random(4));
    if (Random.Chance(0.8)) {
        Harness.Game().MouseDown(Button, Place);
        Harness.Game().MouseUp(Button, Place);
    }
}

void TRandomPlayer::PressKey()
{
    Harness.Window.Clipboard = Random.Pick(Words);
    const std::vector<int> Useful = UsefulKeys();
    if (Random.Chance(0.15)) {
        Harness.PressKey(Random.Pick(AnyKeys), Random.Chance(0.2));
    } else if (!Useful.empty()) {
        // Keyboard players confirm a choice by pressing its key again.
        const int Pressed = Random.Pick(Useful);
        Harness.PressKey(Pressed);
        const bool Toggles = Pressed == Key::Space || Pressed == Key::Escape || Pressed == Key::Function(2);
        if (!Toggles && Random.Chance(0.7))
            Harness.PressKey(Pressed);
    }
}

void TRandomPlayer::TypeSomething()
{
    for (int Count = Random(2) * 32; Count > 0; --Count)
        Harness.PressKey(Key::Backspace);
    const TWizards& Wizards = Harness.Game().Book.Wizards;
    Harness.Type(Random.Chance(0.3) ? std::string_view(Wizards.GetWizard(Random(Wizards.Count()))->ShowCheat)
                                    : Random.Pick(Words));
}

void TRandomPlayer::Resize()
{
    Harness.Resize(Random.Pick(ScreenSizes));
}

std::vector<TVec2> TRandomPlayer::Targets()
{
    TGame& Running = Harness.Game();
    switch (Harness.Frame().GameMode) {
    case ModeMainMenu: return MenuTargets(Running.MainMenu);
    case ModeSelectScenario: return MenuTargets(Running.MinimapMenu);
    case ModeWizardSetup: return MenuTargets(Running.WizardMenu);
    case ModeSaveGame: return MenuTargets(Running.SaveGameMenu);
    case ModeLoadGame: return MenuTargets(Running.LoadGameMenu);
    case ModeVictory: return MenuTargets(Running.VictoryMenu);
    case ModeWorldMap: return ActionTargets();
    case ModeCombat: return PickerTargets();
    default: return {};
    }
}

std::vector<TVec2> TRandomPlayer::MenuTargets(TMenuScreen& Menu)
{
    std::vector<TVec2> Places;
    for (const TFadingIcon* Icon : OpenIcons(Menu.Icons()))
        Places.insert(Places.end(), WeightOf(*Icon), Icon->Position);
    return Places;
}

std::vector<TVec2> TRandomPlayer::ActionTargets()
{
    std::vector<TVec2> Places;
    if (const TMiniMenu& Menu = Harness.Game().CampaignView.MouseMenu; Menu.IsOpen())
        for (int Action = 0; Action < MiniActionCount; ++Action)
            Places.insert(Places.end(), Action == EndOfTurn || Action == GoMainMenu ? 3 : 1, Menu.ButtonCentre(Action));
    return Places;
}

std::vector<TVec2> TRandomPlayer::PickerTargets()
{
    std::vector<TVec2> Places;
    for (TPickerMenu* Picker :
         std::initializer_list<TPickerMenu*>{&Harness.Game().MouseColorMenu, &Harness.Game().MouseMagicMenu})
        for (const TPickerIcon* Icon : Picker->Icons())
            Places.push_back(Icon->Position);
    return Places;
}

std::vector<int> TRandomPlayer::UsefulKeys()
{
    const TFrameState& Frame = Harness.Frame();
    if (Frame.TutorialVisible || Frame.GameMode == ModeSaveGame)
        return {Key::Enter};
    if (Frame.TurboMode)
        return {};
    if (Frame.GameMode != ModeCombat && Frame.GameMode != ModeWorldMap)
        return {Key::Space};

    if (Frame.GameMode == ModeCombat && Random.Chance(0.02))
        return {Key::Escape, Key::Function(4)};

    std::vector<int> Keys{Key::KeypadPoint, Key::KeypadDivide, Key::Minus, Key::Equals,
                          Key::Tab,         Key::Backspace,    Key::Enter};
    for (int Digit = 0; Digit < 10; ++Digit)
        Keys.insert(Keys.end(), {Key::Digit(Digit), Key::Keypad(Digit)});
    if (Frame.GameMode == ModeCombat)
        Keys.insert(Keys.end(), 5, Key::Space);
    if (Frame.GameMode == ModeCombat && !Harness.Game().Combat.Manager.SkipMode)
        Keys.insert(Keys.end(), 2, Key::Function(2));
    return Keys;
}

void TRandomPlayer::PrintVisits() const
{
    fmt::print("{:<18}{:>7}{:>9}\n", "screen", "visits", "ticks");
    for (const auto& [Mode, Name] : ModeNames)
        if (const auto Found = Visits.find(Mode); Found != Visits.end())
            fmt::print("{:<18}{:>7}{:>9}\n", Name, Found->second.Count, Found->second.Ticks);
}

bool SoakScreens(const TSeeds& Seeds)
{
    const bool Played = TSeeds{Seeds.First, 1}.PlayEach([&](std::uint64_t Seed) {
        TRandomPlayer Player(Seed);
        Player.Play(Seeds.Count);
        Player.PrintVisits();
    });

    // That is where the harness reports a missing picture or phrase.
    return Played && testing::UnitTest::GetInstance()->Passed();
}

} // namespace Soak
