#include "ConfigUtility/MainFm.h"
#include "EndToEndTest.h"
#include "GameView.h"

namespace {

using FirstStart = TEndToEndTest;

TEST_F(FirstStart, TheGameAsksConfigWhichSavesAndStartsIt)
{
    const ConfigUtility::THostProbe Probe;
    ConfigUtility::TMainForm Twin(Folder.Path, Probe, TwinLauncher);

    EXPECT_EQ(ExitCodeOf(Start("Miravel")), 0);
    const TWindow Config("Miravel Tides - Configuration Utility");
    const pid_t ConfigProcess = Config.Process();
    EXPECT_FALSE(TGameSettings::SettingsExist(Folder.Path));

    Config.Click(PlaceOf(Twin, *Twin.Controls.WindowedBox));
    Config.Click(PlaceOf(Twin, *Twin.Controls.RunButton));
    EXPECT_EQ(ExitCodeOf(ConfigProcess), 0);

    TGameSettings Saved;
    Saved.Load(Folder.Path);
    EXPECT_TRUE(Saved.Windowed);
    EXPECT_EQ(Saved.ProviderKind, TProviderKind::OpenGL);

    const TWindow Game("Miravel Tides");
    const pid_t GameProcess = Game.Process();
    EXPECT_EQ(Game.Grab().size(), QSize(Saved.Resolution.X, Saved.Resolution.Y));
    Await("a screenshot", [&] {
        Game.Press("F12");
        return std::filesystem::exists(Folder / "screenshots");
    });
    Game.Press("alt+F4");
    EXPECT_EQ(ExitCodeOf(GameProcess), 0);
}

} // namespace
