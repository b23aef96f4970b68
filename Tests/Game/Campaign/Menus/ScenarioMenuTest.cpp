#include "Base/Text.h"
#include "MenuTest.h"

namespace Game {
namespace {

class ScenarioMenu : public TMenuTest {
protected:
    /// At 800 x 600.
    static constexpr int PageSize = 22;

    TPath Install(const std::string& Title, const std::string& PlayCode = {}, const std::string& GiveCode = {})
    {
        Scenario.Header.Title = Title;
        Scenario.Header.PlayCode = PlayCode;
        Scenario.Header.GiveCode = GiveCode;
        return Scenario.Write(Folder.Path, Title + ".mini");
    }

    TMenuScreen& Menu() { return Game().MinimapMenu; }

    TSelectMinimapIcon& IconOf(std::string_view Title)
    {
        return AwaitIcon<TSelectMinimapIcon>(*this, Menu(),
                                             [Title](const auto& Icon) { return Icon.Scenario().Title == Title; });
    }

    TNavigateIcon& Arrow(TMenuSymbol Kind)
    {
        return AwaitIcon<TNavigateIcon>(*this, Menu(), [Kind](const auto& Icon) { return Icon.Kind == Kind; });
    }
};

TEST_F(ScenarioMenu, DescribesWhatIsHoveredAndStartsOnlyWhatIsOpen)
{
    Install("Free");
    Install("First", "", "one");
    Install("Second", "one", "two");
    Scenario.Banner = TBytes{1, 2, 3};
    Install("Secret", "unheard");
    StartIn(ModeSelectScenario);
    Frame().CampaignActive = true;
    AwaitScenarios(*this, 4);

    const TGameMessages& Phrases = Engine().Phrases;
    EXPECT_EQ(HintAt(*this, Menu(), Arrow(TMenuSymbol::Back).Position), Phrases.GetText("BackToMainMenu"));
    EXPECT_EQ(HintAt(*this, Menu(), IconOf("First").Position), Phrases.Format("MinimapInfo", "First", "Tester", 4));
    EXPECT_EQ(HintAt(*this, Menu(), IconOf("").Position), "");
    EXPECT_EQ(HintAt(*this, Menu(), IconOf("Second").Position), Phrases.Format("MinimapReq", "First"));

    for (const char* Title : {"Second", "Secret", ""})
        Click(IconOf(Title).Position);
    Tick(40);
    ASSERT_EQ(Mode(), ModeSelectScenario);

    int Announced = 0;
    const TSubscription Listening = Engine().Events.EventNewScenario.Subscribe(0, [&] { ++Announced; });
    ChooseScenario(*this, "First");
    EXPECT_EQ(Mode(), ModeWizardSetup);
    EXPECT_EQ(Campaign().Map.Title, "First");
    EXPECT_EQ(Announced, 1);
    EXPECT_FALSE(Frame().CampaignActive);

    ClickHexButton(*this, Game().WizardMenu, TMenuSymbol::Back);
    ClickHexButton(*this, Menu(), TMenuSymbol::Back);
    EXPECT_TRUE(TickUntilMode(ModeMainMenu, 40)) << "the last choice is forgotten";
}

TEST_F(ScenarioMenu, PagesFollowTheFolderAndTheWindow)
{
    for (int Number = 1; Number <= PageSize; ++Number)
        Install("Isle " + ZeroPad(Number, 2));
    StartIn(ModeSelectScenario);
    AwaitScenarios(*this, PageSize);
    EXPECT_EQ(IconOf("Isle 22").Slot, PageSize - 1);
    EXPECT_FALSE(Arrow(TMenuSymbol::PreviousPage).Enabled);
    EXPECT_FALSE(Arrow(TMenuSymbol::NextPage).Enabled);

    const TPath Newcomer = Install("Isle 00");
    AwaitScenarios(*this, PageSize + 1);
    EXPECT_EQ(IconOf("Isle 01").Slot, 1);
    ClickHexButton(*this, Menu(), TMenuSymbol::NextPage);
    EXPECT_EQ(IconOf("Isle 22").Slot, 0);
    EXPECT_FALSE(Arrow(TMenuSymbol::NextPage).Enabled);
    EXPECT_TRUE(Arrow(TMenuSymbol::PreviousPage).Enabled);

    for (const TPoint Size : {TPoint{40, 30}, TPoint{640, 480}}) {
        Resize(Size);
        Tick();
        EXPECT_EQ(IconOf("Isle 00").Slot, 0);
    }

    Click(IconOf("Isle 00").Position);
    RemoveFile(Newcomer);
    EXPECT_TRUE(TickUntilMode(ModeScenarioFailed, 40));
}

} // namespace
} // namespace Game
