#include "Base/BuildSettings.h"
#include "MenuTest.h"

namespace Game {
namespace {

using enum TMainMenuEntry;

class MainMenu : public TMenuTest {
protected:
    std::vector<TMainMenuButtonIcon*> Buttons() { return OpenIcons<TMainMenuButtonIcon>(Game().MainMenu.Icons()); }

    std::vector<TMainMenuEntry> Entries()
    {
        Tick(120);
        std::vector<TMainMenuEntry> Shown;
        for (const TMainMenuButtonIcon* Button : Buttons())
            Shown.push_back(Button->Entry);
        return Shown;
    }
};

TEST_F(MainMenu, OffersToContinueAndSaveOnlyDuringACampaign)
{
    StartWithScenario(ModeMainMenu);
    EXPECT_EQ(Entries(), (std::vector{NewGame, Load, HomePage, Credits, TMainMenuEntry::Settings, Exit}));
    AddToGalleryAtBothSizes("MainMenu", Settling);

    Campaign().Manager.NewCampaign();
    Frame().CampaignActive = true;
    const std::pair<TMainMenuEntry, TGameMode> Cases[] = {{NewGame, ModeSelectScenario},
                                                          {Load, ModeLoadGame},
                                                          {Save, ModeSaveGame},
                                                          {Credits, ModeCredits},
                                                          {Continue, ModeWorldMap}};
    for (const auto& [Entry, Next] : Cases) {
        ChooseMainMenuEntry(*this, Entry);
        EXPECT_EQ(Mode(), Next);
        Frame().GameMode = ModeMainMenu;
    }
    EXPECT_EQ(Entries(),
              (std::vector{Continue, NewGame, Load, Save, HomePage, Credits, TMainMenuEntry::Settings, Exit}));
    MoveMouse(Buttons()[2]->Position);
    AddToGalleryAtBothSizes("MainMenuInCampaign", Settling);
}

TEST_F(MainMenu, AButtonGrowsAndChimesOnceAndTakesOneLeftClick)
{
    StartIn(ModeMainMenu);
    MoveMouse({});
    Tick(120);
    const TVec2 Second = Buttons()[1]->Position;
    const TVec2 Last = Buttons().back()->Position;
    EXPECT_EQ(Buttons()[1]->Width(), 48);

    MoveMouse(Second);
    Tick(60);
    EXPECT_GT(Buttons()[1]->Width(), 80);
    EXPECT_GT(Buttons().back()->Position.Y, Last.Y + 15);
    EXPECT_EQ(TimesPlayed("ItemFocus.ogg"), 1);

    Click(Second, TMouseButton::Right);
    EXPECT_EQ(Buttons().size(), 6u);
    const TVec2 ExitButton = Buttons().back()->Position;
    Click(Second);
    Click(ExitButton);
    EXPECT_TRUE(TickUntilMode(ModeLoadGame, 50));
    EXPECT_FALSE(Window.Closed);
}

TEST_F(MainMenu, ALabelTakesAClickLikeItsButton)
{
    StartIn(ModeMainMenu);
    MoveMouse({});
    Tick(120);
    const TVec2 LoadButton = Buttons()[1]->Position;
    Click(LoadButton + TVec2(300, 0));
    Tick(60);
    EXPECT_EQ(Mode(), ModeMainMenu) << "past the end of the label";
    Click(LoadButton + TVec2(100, 0));
    EXPECT_TRUE(TickUntilMode(ModeLoadGame, 50));
}

TEST_F(MainMenu, LeadsOutOfTheGame)
{
    Start();
    ChooseMainMenuEntry(*this, HomePage);
    EXPECT_EQ(Launcher.Opened, std::vector{std::string(BuildSettings::HomePage)});
    EXPECT_TRUE(Window.Minimized);
    EXPECT_FALSE(Window.Closed);

    ChooseMainMenuEntry(*this, TMainMenuEntry::Settings);
    EXPECT_EQ(Launcher.Started, std::vector<TLauncher::TArguments>{{"Config"}});
    EXPECT_TRUE(Window.Closed);

    StartIn(ModeMainMenu);
    ChooseMainMenuEntry(*this, Exit);
    EXPECT_TRUE(Window.Closed);
    EXPECT_EQ(Launcher.Started.size(), 1u);
    ASSERT_FALSE(Audio->PlayedStreams.empty());
    EXPECT_EQ(Audio->PlayedStreams.back()->Volume, 0) << "the music has faded out";
}

} // namespace
} // namespace Game
