#include "MenuTest.h"

namespace Game {
namespace {

class SlotMenus : public TMenuTest {
protected:
    void SetUp() override
    {
        StartWithScenario(ModeMainMenu);
        Campaign().Manager.NewCampaign();
        Campaign().Saves.Now = [] { return 45723.40347; };
        Frame().CampaignActive = true;
    }

    TPath SlotPath(int Slot) { return Campaign().Saves.Slots.SlotPath(Slot); }

    std::string TitleIn(int Slot)
    {
        Campaign().Saves.Slots.Refresh();
        return Campaign().Saves.Slots.GetSlot(Slot)->Title;
    }

    bool StaysIn(TGameMode Wanted)
    {
        Tick(60);
        return Mode() == Wanted;
    }

    /// Whether the save menu's warning keeps clear of its title, its rows and its buttons.
    bool WarningStandsClear()
    {
        TScriptObject& Icons = Game().SaveGameMenu.Icons();
        const auto LineOf = [](const TTextIcon& Text) {
            return TBox::Around(Text.Position, Text.Font.Extent(Text.Text));
        };
        const auto Overlap = [](const TBox& One, const TBox& Other) {
            return One.TopLeft.X < Other.BottomRight().X && Other.TopLeft.X < One.BottomRight().X
                   && One.TopLeft.Y < Other.BottomRight().Y && Other.TopLeft.Y < One.BottomRight().Y;
        };

        const std::vector<TTextIcon*> Texts = OpenIcons<TTextIcon>(Icons);
        std::vector<TBox> Others{LineOf(*Texts.front())};
        for (const TSlotIcon* Row : OpenIcons<TSlotIcon>(Icons))
            Others.push_back(TBox::Around(Row->Position, TSlotIcon::RowSize));
        for (const TMenuHexButton* Button : OpenIcons<TMenuHexButton>(Icons))
            Others.push_back(TBox::Around(Button->Position, {54, 61}));
        const TBox Warning = LineOf(*Texts.back());
        return std::ranges::none_of(Others, [&](const TBox& Other) { return Overlap(Warning, Other); });
    }
};

TEST_F(SlotMenus, AGameIsSavedUnderItsTitleAndLoadedAgain)
{
    SaveInSlot(*this, 2, "Before the storm");
    EXPECT_EQ(Mode(), ModeMainMenu);

    ChooseMainMenuEntry(*this, TMainMenuEntry::Save);
    ClickHexButton(*this, Game().SaveGameMenu, TMenuSymbol::Save);
    PressKey(Key::Enter);
    EXPECT_TRUE(StaysIn(ModeSaveGame)) << "no slot is chosen yet";

    ClickSlot(*this, 2);
    Type(" and dropped");
    ClickSlot(*this, 5);
    Type("A title so long that it has to scroll inside its box, and is then cut short");
    AddToGalleryAtBothSizes("SaveMenu", Settling);
    ClickSlot(*this, 2);
    Type(", again");
    ClickHexButton(*this, Game().SaveGameMenu, TMenuSymbol::Save);
    EXPECT_EQ(TitleIn(2), "Before the storm, again");
    EXPECT_FALSE(FileExists(SlotPath(5)));

    SaveInSlot(*this, 7, std::string(70, 'w'));
    EXPECT_EQ(TitleIn(7), std::string(63, 'w'));

    const TMiniPlayers Saved = Campaign().Players;
    Campaign().Players.Clear();
    ChooseMainMenuEntry(*this, TMainMenuEntry::Load);
    for (const int Slot : {0, 0, 7, 2})
        ClickSlot(*this, Slot);
    PressKey(Key::Enter);
    AddToGalleryAtBothSizes("LoadMenu", Settling);
    ASSERT_EQ(Mode(), ModeLoadGame);
    ClickSlot(*this, 2);
    ASSERT_TRUE(TickUntilMode(ModeWorldMap, 60));
    ASSERT_EQ(Campaign().Players.Count(), Saved.Count());
    EXPECT_EQ(Campaign().Players[1].Name, Saved[1].Name);
    EXPECT_FALSE(Frame().CampaignActive);
}

TEST_F(SlotMenus, EveryWayBackLeavesAChosenSlotAlone)
{
    SaveInSlot(*this, 0, "Kept");
    const std::function<void(TMenuScreen&)> WaysBack[] = {
        [&](TMenuScreen&) { PressKey(Key::Escape); },
        [&](TMenuScreen&) { Click(Frame().Centre(), TMouseButton::Right); },
        [&](TMenuScreen& Menu) { ClickHexButton(*this, Menu, TMenuSymbol::Back); }};
    const std::pair<TMainMenuEntry, TMenuScreen*> Menus[] = {{TMainMenuEntry::Save, &Game().SaveGameMenu},
                                                             {TMainMenuEntry::Load, &Game().LoadGameMenu}};
    for (const auto& [Entry, Menu] : Menus) {
        for (const auto& GoBack : WaysBack) {
            ChooseMainMenuEntry(*this, Entry);
            ClickSlot(*this, 0);
            Type("!");
            GoBack(*Menu);
            PressKey(Key::Enter);
            ASSERT_TRUE(TickUntilMode(ModeMainMenu, 60));
        }
    }
    EXPECT_EQ(TitleIn(0), "Kept");
}

TEST_F(SlotMenus, TheButtonsComeInAsImprintsAndOnlyTheWayBackLightsUp)
{
    const std::pair<TMainMenuEntry, TMenuScreen*> Menus[] = {{TMainMenuEntry::Save, &Game().SaveGameMenu},
                                                             {TMainMenuEntry::Load, &Game().LoadGameMenu}};
    for (const auto& [Entry, Menu] : Menus) {
        ChooseMainMenuEntry(*this, Entry);
        Tick();
        const std::vector<TMenuHexButton*> Buttons = Menu->Icons().ChildrenOf<TMenuHexButton>();
        ASSERT_EQ(Buttons.size(), 2u);
        for (int Seen = 0, Ticks = 0; Seen < 2; ++Ticks) {
            ASSERT_LT(Ticks, 100);
            Tick();
            for (const TMenuHexButton* Button : Buttons)
                if (Button->Alpha > 0 && Button->Alpha < 0.05f) {
                    EXPECT_LT(Button->SymbolShown(), 0.1f) << static_cast<int>(Button->Kind);
                    ++Seen;
                }
        }
        Tick(4);
        AddToGallery(Entry == TMainMenuEntry::Save ? "SaveMenuButtonsComingIn" : "LoadMenuButtonsComingIn");

        Tick(Settling);
        for (const TMenuHexButton* Button : Buttons)
            EXPECT_EQ(Button->SymbolShown(), Button->Kind == TMenuSymbol::Back ? 1 : 0)
                << static_cast<int>(Button->Kind);
        PressKey(Key::Escape);
        ASSERT_TRUE(TickUntilMode(ModeMainMenu, 100));
    }
}

TEST_F(SlotMenus, AFailedSaveSaysSoAndCanBeTriedAgain)
{
    const TPath Obstacle = SlotPath(0).parent_path();
    ASSERT_TRUE(WriteFile(Obstacle, TBytes{0}));
    ChooseMainMenuEntry(*this, TMainMenuEntry::Save);
    ClickSlot(*this, 7);
    Type("Second try");
    PressKey(Key::Enter);
    ClickHexButton(*this, Game().SaveGameMenu, TMenuSymbol::Save);
    ASSERT_TRUE(StaysIn(ModeSaveGame));
    EXPECT_EQ(OpenIcons<TTextIcon>(Game().SaveGameMenu.Icons()).back()->Text, Engine().Phrases.GetText("SaveFailed"));
    AddToGallery("SaveFailed");
    for (const TPoint Size : {TPoint{800, 480}, TPoint{1920, 1080}, TPoint{800, 600}}) {
        Resize(Size);
        Tick();
        EXPECT_TRUE(WarningStandsClear()) << Size.X << " x " << Size.Y;
    }

    RemoveFile(Obstacle);
    ClickHexButton(*this, Game().SaveGameMenu, TMenuSymbol::Save);
    EXPECT_TRUE(TickUntilMode(ModeMainMenu, 60));
    EXPECT_EQ(TitleIn(7), "Second try");
}

TEST_F(SlotMenus, ABadSlotDoesNotCostTheRunningCampaign)
{
    ASSERT_TRUE(EnsureFolder(SlotPath(3).parent_path()) && WriteFile(SlotPath(3), TBytes(40, 0xAB)));
    const TMiniPlayers Running = Campaign().Players;
    LoadFromSlot(*this, 3);
    EXPECT_EQ(Mode(), ModeLoadFailed);
    EXPECT_TRUE(Frame().CampaignActive);
    EXPECT_TRUE(Campaign().Players == Running);
}

TEST(SlotDates, AreSpelledOutWhateverAFileHolds)
{
    EXPECT_EQ(FormatDate(45723.40348) + " " + FormatTime(45723.40348), "07-Mar-2025 09:41");
    for (const double Nonsense : {-1e300, 1e300, std::nan("")})
        EXPECT_EQ(FormatDate(Nonsense), "30-Dec-1899");
}

} // namespace
} // namespace Game
