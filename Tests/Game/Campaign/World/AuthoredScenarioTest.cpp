#include "Plotwright/Model/Banner.h"
#include "Plotwright/Model/MapRepository.h"
#include "Plotwright/Model/ScenarioDocument.h"
#include "Support/Game/MenuSteps.h"
#include "WorldTest.h"

namespace Game {
namespace {

using AuthoredScenario = TWorldTest;

TEST_F(AuthoredScenario, WhatTheEditorWritesIsListedAndPlayed)
{
    const TPath Archive = Folder / "maps" / "Mine.mini";
    ASSERT_TRUE(EnsureFolder(Archive.parent_path()));
    ASSERT_TRUE(WriteFile(Folder / "field.map", WriteCombatMap(MakeSampleMap(4))));

    Plotwright::TScenarioDocument Document;
    ASSERT_TRUE(Document.New(Archive).Succeeded());
    ASSERT_TRUE(Plotwright::TMapRepository(Archive, Document.MapList).Add({Folder / "field.map"}).Succeeded());
    ASSERT_TRUE(Plotwright::SaveBanner(Archive, TPixmap(Plotwright::BannerSize, White)));
    const int Region = Document.Map.Regions.Add({.MapNames = {"field.map"}});
    for (int X = 0; X < 6; ++X)
        Document.Map.SetPathCell({X, 3}, Region);
    Document.Map.SetStartMark({0, 3});
    Document.Map.Header.WizardCount = 2;
    ASSERT_TRUE(Document.Save().Succeeded());

    Start();
    AwaitScenarios(*this, 1);
    ChooseMainMenuEntry(*this, TMainMenuEntry::NewGame);
    ChooseScenario(*this, "Custom Game");
    ClickStart(*this);
    ASSERT_TRUE(AwaitMenu(View().MouseMenu));
    Choose(EndOfTurn);
    ASSERT_TRUE(TickUntilMode(ModeVersus));
    EXPECT_EQ(Game().Combat.Map.Name, "Field of 4");
    EXPECT_EQ(Game().Combat.Players.CountActive(), 3);
}

} // namespace
} // namespace Game
