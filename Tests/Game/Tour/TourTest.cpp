#include "Game/Campaign/Menus/Icons/ScenarioHexagon.h"
#include "Support/Game/MenuSteps.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

constexpr int ModeCount = 19;

/// The code that remembers each page of the tutorial, and the page's name in the gallery.
constexpr std::pair<std::string_view, std::string_view> TutorialPages[] = {
    {"tut_wizards", "WizardSetup"}, {"tut_minimap", "WorldMap"},    {"tut_status", "Rankings"},
    {"tut_combathum", "Combat"},    {"tut_magicmenu", "MagicMenu"}, {"tut_combatcpu", "ComputerCombat"},
    {"tut_rewards", "Rewards"},
};

/// Somebody who has just installed the game, and has nothing but a mouse and a keyboard.
/// The parameter asks for a screen of 1920 x 1080 in place of 800 x 600.
class NewPlayer : public testing::TestWithParam<bool>, public TGameHarness {
protected:
    static constexpr std::string_view FirstScenario = "The First Dig";
    static constexpr std::string_view FirstCode = "Digging";
    static constexpr std::string_view FriendlyScenario = "A Friendly Match";
    static constexpr int BadSlot = 5;

    void SetUp() override
    {
        InstallShippedScenarios();
        if (GetParam())
            Settings.Resolution = {1920, 1080};
        Start();
        Watching = Engine().Events.EventRender.Subscribe(0, [this] { Visited.insert(Mode()); });
    }

    void WatchLogoAndCredits()
    {
        Behold("Logo", 5);
        ChooseMainMenuEntry(*this, TMainMenuEntry::Credits);
        Behold("Credits", 5);
        PlayUntilMode(ModeMainMenu);
    }

    void BeginFirstCampaign()
    {
        ChooseMainMenuEntry(*this, TMainMenuEntry::NewGame);
        AwaitScenarios(*this, ArchiveCount());
        MoveMouse(ScenarioIcon(FirstScenario).Position);
        Behold("Scenarios", 7);
        ChooseScenario(*this, FirstScenario);
        ReadPage();
        for (const TMiniPlayer& Player : Game().Campaign.Players)
            EXPECT_TRUE(Player.IsHuman() || Player.ControlKind == TControlKind::ComputerEasy) << Player.Name;

        Type(" the New");
        ClickStart(*this);
        ASSERT_EQ(Mode(), ModeStory);
        Behold("Story", 4);
    }

    void LearnTheRules()
    {
        ChooseAction(ShowStatistics);
        PlayUntil([&] { return PagesRead.size() == std::size(TutorialPages); });
    }

    void SaveAndLoad()
    {
        LeaveCampaign();
        const TMiniPlayers Saved = Game().Campaign.Players;
        SaveInSlot(*this, 0, "First steps");

        const TPath Damaged = Game().Campaign.Saves.Slots.SlotPath(BadSlot);
        ASSERT_TRUE(WriteFile(Damaged, TBytes(40, 0xAB)));
        LoadFromSlot(*this, BadSlot);
        Behold("LoadFailed", 2);
        PlayUntilMode(ModeLoadGame);
        PressKey(Key::Escape);

        ChooseMainMenuEntry(*this, TMainMenuEntry::Continue);
        ChooseAction(ShowStatistics);
        LeaveCampaign();
        LoadFromSlot(*this, 0);
        ASSERT_EQ(Mode(), ModeWorldMap);
        for (int Index = 0; const TMiniPlayer& Player : Game().Campaign.Players) {
            const TMiniPlayer& Before = Saved[Index++];
            EXPECT_EQ(std::tie(Player.Name, Player.Cell, Player.Triumphs),
                      std::tie(Before.Name, Before.Cell, Before.Triumphs));
        }
        LeaveCampaign();
    }

    void InstallAndMislayAScenario()
    {
        // Two humans and one triumph, so that a human is soon sure to win.
        TSampleScenario Friendly;
        Friendly.Header = {.Title = std::string(FriendlyScenario),
                           .WizardCount = 2,
                           .TriumphsToWin = 1,
                           .RewardInterval = 0,
                           .GiveCode = std::string(FirstCode)};
        const TPath FriendlyArchive = Friendly.Write(Folder.Path, "Friendly.mini");

        ChooseMainMenuEntry(*this, TMainMenuEntry::NewGame);
        AwaitScenarios(*this, ArchiveCount());
        Click(ScenarioIcon(FriendlyScenario).Position);
        const TPath Elsewhere = Folder / "Friendly.mini";
        std::filesystem::rename(FriendlyArchive, Elsewhere);
        ASSERT_TRUE(TickUntilMode(ModeScenarioFailed, TicksPerSecond));
        Behold("ScenarioFailed", 2);
        std::filesystem::rename(Elsewhere, FriendlyArchive);
        PlayUntilMode(ModeSelectScenario);
    }

    void WinAFriendlyMatch()
    {
        ChooseScenario(*this, FriendlyScenario);
        SelectPlayer(*this, 1);
        ChooseControl(*this, TControlKind::Mouse);
        ClickStart(*this);
        PlayUntilMode(ModeVictory);

        ClickHexButton(*this, Game().VictoryMenu, TMenuSymbol::Rankings);
        PlayUntilMode(ModeRankings);
        PlayUntilMode(ModeVictory);
        ClickHexButton(*this, Game().VictoryMenu, TMenuSymbol::MainMenu);
        AwaitIcon<TScenarioHexagon>(*this, Game().UnlockedMenu);
        Behold("Unlocked", 2);
        PlayUntilMode(ModeMainMenu);
    }

    /// Those that the first code opens, as the scenario screen shows them.
    int CountScenariosOpenedByFirstCode()
    {
        ChooseMainMenuEntry(*this, TMainMenuEntry::NewGame);
        AwaitScenarios(*this, ArchiveCount());
        TickWithFewFrames(3 * TicksPerSecond);
        int Count = 0;
        for (const TSelectMinimapIcon* Icon : OpenIcons<TSelectMinimapIcon>(Game().MinimapMenu.Icons()))
            Count += Icon->Scenario().PlayCode == FirstCode && Icon->Scenario().IsPlayable();
        return Count;
    }

    TGameMode Mode() { return Frame().GameMode; }

    std::set<TGameMode> Visited;
    std::set<std::string_view> PagesRead;
    TSubscription Watching;

private:
    void Behold(const std::string& Name, int AfterSeconds)
    {
        TickWithFewFrames(AfterSeconds * TicksPerSecond);
        AddToGallery(GetParam() ? Name + "Large" : Name);
    }

    /// Reads every page that comes up, ends every turn, and has the computer finish every combat.
    void PlayUntil(const std::function<bool()>& Condition)
    {
        constexpr int Patience = 10000;
        for (int Steps = 0; !Condition(); ++Steps) {
            if (Steps == Patience)
                throw std::runtime_error("The game does not get on in mode " + std::to_string(Mode()));
            if (Frame().TutorialVisible)
                ReadPage();
            else if (Mode() == ModeCombat)
                Fight();
            else if (IsActionAwaited())
                ClickAction(EndOfTurn);
            else if (!IsPageDue())
                PressKey(Key::Space);
            TickWithFewFrames(TicksBetweenSteps);
        }
    }

    void PlayUntilMode(TGameMode Wanted)
    {
        PlayUntil([&] { return Mode() == Wanted; });
    }

    /// Space, pressed in the very tick before its page comes up, would close a report or speed up a combat.
    bool IsPageDue()
    {
        switch (Mode()) {
        case ModeStatus: return !PagesRead.contains("tut_status");
        case ModeReward: return !PagesRead.contains("tut_rewards");
        case ModeCombat: return !Game().Combat.Players.HasHumanPlayer() && !PagesRead.contains("tut_combatcpu");
        default: return false;
        }
    }

    void ReadPage()
    {
        ASSERT_TRUE(TickUntil([&] { return Frame().TutorialVisible; }));
        const TGameMode Behind = Mode();
        TickWithFewFrames(70);
        for (const auto& [Code, Name] : TutorialPages)
            if (Engine().KeyCodes.HasKey(Code) && PagesRead.insert(Code).second)
                Behold("Tutorial/" + std::string(Name), 0);
        EXPECT_EQ(Mode(), Behind);
        PressKey(Key::Enter);
        ASSERT_TRUE(TickUntil([&] { return !Frame().TutorialVisible; }, TicksPerSecond));
    }

    void Fight()
    {
        const TGameManager& Turns = Game().Combat.Manager;
        if (!Game().ManagerView.IsFullyShown() || IsPageDue())
            return;
        if (Turns.SkipMode || !Game().Combat.Players.HasHumanPlayer()) {
            if (!Frame().TurboMode)
                PressKey(Key::Space);
        } else if (Frame().ActivePicker == TPicker::MouseColor) {
            if (!PagesRead.contains("tut_magicmenu") && Pick(Game().MouseColorMenu, TPickerAction::OpenSpells)) {
                ReadPage();
                EXPECT_TRUE(Pick(Game().MouseMagicMenu, TPickerAction::Back));
            }
            EXPECT_TRUE(Pick(Game().MouseColorMenu, TPickerAction::Color));
            PressKey(Key::Function(2));
        }
    }

    /// False when the picker offers nothing of the kind.
    bool Pick(TPickerMenu& Picker, TPickerAction Action)
    {
        TickWithFewFrames(2 * TicksPerSecond);
        for (const TPickerIcon* Icon : Picker.Icons()) {
            if (Icon->Item.Action != Action)
                continue;
            FollowWithMouse([Icon] { return Icon->Position; });
            Click(Icon->Position);
            return true;
        }
        return false;
    }

    bool IsActionAwaited()
    {
        return Mode() == ModeWorldMap && !Frame().TutorialVisible && Game().CampaignView.MouseMenu.IsOpen();
    }

    void ClickAction(TMiniAction Action)
    {
        const TMiniMenu& Menu = Game().CampaignView.MouseMenu;
        TickWithFewFrames(TicksPerSecond);
        FollowWithMouse([&] { return Menu.ButtonCentre(Action); });
        Click(Frame().CursorPos);
        MoveMouse(Frame().Centre());
        ASSERT_TRUE(TickUntil([&] { return !IsActionAwaited(); }));
    }

    /// At the end of the next walk.
    void ChooseAction(TMiniAction Action)
    {
        PlayUntil([&] { return IsActionAwaited(); });
        ClickAction(Action);
    }

    void LeaveCampaign()
    {
        ChooseAction(GoMainMenu);
        ASSERT_EQ(Mode(), ModeMainMenu);
    }

    TSelectMinimapIcon& ScenarioIcon(std::string_view Title)
    {
        return AwaitIcon<TSelectMinimapIcon>(*this, Game().MinimapMenu,
                                             [Title](const auto& Icon) { return Icon.Scenario().Title == Title; });
    }

    int ArchiveCount()
    {
        return static_cast<int>(std::ranges::count(std::filesystem::directory_iterator(Folder / "maps"), ".mini",
                                                   [](const auto& File) { return File.path().extension(); }));
    }

    static constexpr int TicksBetweenSteps = 20;
};

TEST_P(NewPlayer, SeesEveryScreenAndKeepsWhatAVictoryUnlocks)
{
    WatchLogoAndCredits();
    EXPECT_EQ(CountScenariosOpenedByFirstCode(), 0);
    ClickHexButton(*this, Game().MinimapMenu, TMenuSymbol::Back);

    ASSERT_NO_FATAL_FAILURE(BeginFirstCampaign());
    ASSERT_NO_FATAL_FAILURE(LearnTheRules());
    ASSERT_NO_FATAL_FAILURE(SaveAndLoad());
    ASSERT_NO_FATAL_FAILURE(InstallAndMislayAScenario());
    ASSERT_NO_FATAL_FAILURE(WinAFriendlyMatch());
    EXPECT_EQ(CountOf(Visited), ModeCount) << testing::PrintToString(Visited);

    Watching.Unsubscribe();
    Start();
    EXPECT_GT(CountScenariosOpenedByFirstCode(), 0);
    for (const auto& [Code, Name] : TutorialPages)
        EXPECT_TRUE(Engine().KeyCodes.HasKey(Code)) << Name;
}

INSTANTIATE_TEST_SUITE_P(Screens, NewPlayer, testing::Bool(),
                         [](const auto& Info) { return Info.param ? "Large" : "Small"; });

} // namespace
} // namespace Game
