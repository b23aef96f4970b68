#include "MenuTest.h"

namespace Game {
namespace {

class WizardMenu : public TMenuTest {
protected:
    TMenuScreen& Menu() { return Game().WizardMenu; }
    TMiniPlayer& Player(int Index) { return Campaign().Players[Index]; }
    int WizardCalled(std::string_view Key) { return Game().Book.Wizards.IndexOfKey(Key); }

    TWizardMenuWizardIcon& FaceOf(int Wizard)
    {
        Tick(80);
        return AwaitIcon<TWizardMenuWizardIcon>(*this, Menu(),
                                                [Wizard](const auto& Face) { return Face.Index == Wizard; });
    }

    void Rename(std::string_view Name)
    {
        Tick();
        for (int Count = 0; Count < 32; ++Count)
            PressKey(Key::Backspace);
        Type(Name);
        Tick();
    }
};

TEST_F(WizardMenu, KeepsTheLineUpWithinTheScenariosLimits)
{
    Scenario.Header.MaxTeamSize = 2;
    Scenario.Header.MaxHumans = 1;
    StartWithScenario(ModeWizardSetup);

    ChooseControl(*this, TControlKind::Keypad);
    for (const int Index : {0, 1, 2}) {
        SelectPlayer(*this, Index);
        ChooseTeam(*this, CellColor::Red);
    }
    ChooseControl(*this, TControlKind::ComputerInsane);
    ChooseControl(*this, TControlKind::Mouse);
    EXPECT_EQ(Player(0).ControlKind, TControlKind::Keypad);
    EXPECT_EQ(Player(1).Team, CellColor::Red);
    EXPECT_EQ(Player(2).Team, NoTeam);
    EXPECT_EQ(Player(2).ControlKind, TControlKind::ComputerInsane);
    AddToGalleryAtBothSizes("WizardSetupLimited", Settling);

    SelectPlayer(*this, 0);
    ChooseControl(*this, TControlKind::ComputerEasy);
    ChooseTeam(*this, CellColor::Blue);
    SelectPlayer(*this, 2);
    ChooseControl(*this, TControlKind::Mouse);
    ChooseTeam(*this, CellColor::Red);
    EXPECT_EQ(Player(2).ControlKind, TControlKind::Mouse);
    EXPECT_EQ(Player(2).Team, CellColor::Red);

    ClickStart(*this);
    EXPECT_EQ(Mode(), ModeWorldMap);
}

TEST_F(WizardMenu, NamesGoToTheSelectedPlayerAndSecretWordsRevealWizards)
{
    StartWithScenario(ModeWizardSetup);
    Rename("Robin");
    SelectPlayer(*this, 1);
    Rename("Kim");
    EXPECT_EQ(Player(0).Name, "Robin");
    EXPECT_EQ(Player(1).Name, "Kim") << "the box that is fading out takes no keys";

    const int Former = Player(1).Wizard;
    const int Hidden = WizardCalled("Angelica");
    const TWizard& Angelica = *Game().Book.Wizards.GetWizard(Hidden);
    Rename(Angelica.ShowCheat);
    Tick();
    EXPECT_EQ(Player(1).Wizard, Hidden);
    EXPECT_EQ(Player(1).Name, Angelica.Name);

    const std::string FormerName = Game().Book.Wizards.GetWizard(Former)->Name;
    EXPECT_EQ(HintAt(*this, Menu(), FaceOf(Former).Position), Engine().Phrases.Format("ChangeWizardType", FormerName));
    Click(FaceOf(Former).Position);
    Tick();
    EXPECT_EQ(Player(1).Wizard, Former);
    EXPECT_EQ(Player(1).Name, FormerName);
}

TEST_F(WizardMenu, EveryIconHasAHintOfItsOwnAndAStoryComesFirst)
{
    Scenario.Header.WizardCount = 5;
    Scenario.Header.StoryKey = "Tale";
    StartWithScenario(ModeWizardSetup);
    const std::string Tale = "[Tale]\nOnce upon a tide.";
    Engine().Stories.LoadFromBytes(TBytes(Tale.begin(), Tale.end()));
    AddToGalleryAtBothSizes("WizardSetup", Settling);

    std::set<std::string> Hints;
    for (const THexButton* Icon : OpenIcons<THexButton>(Menu().Icons())) {
        const std::string Hint = HintAt(*this, Menu(), Icon->Position);
        EXPECT_TRUE(!Hint.empty() && Hints.insert(Hint).second) << Hint;
    }
    EXPECT_GT(Hints.size(), 9u + 6 + 5 + 1);

    ClickStart(*this);
    EXPECT_EQ(Mode(), ModeStory);
    EXPECT_EQ(Game().StoryMenu.Title, Scenario.Header.Title);
}

} // namespace
} // namespace Game
