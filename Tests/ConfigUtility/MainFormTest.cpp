#include "ConfigUtility/MainFm.h"
#include "ConfigUtility/ScriptedProbe.h"
#include "Support/FakeLauncher.h"
#include "Support/ReadOnlyFolder.h"
#include "Support/TemporaryFolder.h"
#include "Support/WidgetTest.h"

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace ConfigUtility {
namespace {

using testing::ElementsAre;

/// The entries of a list, the selected one in brackets.
std::string EntriesOf(const QComboBox* Box)
{
    QStringList Entries;
    for (int Index = 0; Index < Box->count(); ++Index)
        Entries << (Index == Box->currentIndex() ? "[" + Box->itemText(Index) + "]" : Box->itemText(Index));
    return Entries.join(' ').toStdString();
}

class ConfigWindow : public TWidgetTest {
protected:
    const TMainControls& Open(const std::optional<TGameSettings>& Stored = std::nullopt)
    {
        EXPECT_FALSE(Stored && Stored->Save(Folder.Path));
        Form.emplace(Folder.Path, Probe, Launcher);
        Form->show();
        return Form->Controls;
    }

    TGameSettings Saved() const
    {
        TGameSettings Settings;
        Settings.Load(Folder.Path);
        return Settings;
    }

    /// Closes the dialog that the next step is expected to open, and notes its title.
    void DismissNextDialog()
    {
        QTimer::singleShot(0, [this] {
            if (auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                Dialogs.push_back(Dialog->windowTitle().toStdString());
                Dialog->reject();
            }
        });
    }

    TTemporaryFolder Folder;
    TScriptedProbe Probe;
    TFakeLauncher Launcher;
    std::optional<TMainForm> Form;
    std::vector<std::string> Dialogs;
};

TEST_F(ConfigWindow, AFirstPlaySavesSoundDefaultsOnceAndThenStartsTheGame)
{
    Probe.Processors = 1;
    const TMainControls& Controls = Open();
    AddToGallery(*Form, "Config/Window");

    TGameSettings SeenByGame;
    Launcher.OnStart = [&](const TLauncher::TArguments&) {
        SeenByGame = Saved();
        RemoveFile(Folder / "settings.cfg");
    };
    QTest::keyClick(Controls.RunButton, Qt::Key_Return);

    EXPECT_THAT(Launcher.Started, ElementsAre(ElementsAre("Miravel")));
    EXPECT_EQ(SeenByGame,
              (TGameSettings{.ProviderKind = TProviderKind::OpenGL, .Resolution = {1280, 720}, .MultiCore = false}));
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(TGameSettings::SettingsExist(Folder.Path));
}

TEST_F(ConfigWindow, EveryControlReachesTheFileAndIsShownAgain)
{
    Probe.Screens.push_back({"Small", ModesWithin({1024, 768}), TPoint{1024, 768}});
    const TMainControls& Controls = Open();
    QTest::keyClick(Controls.AdapterBox, Qt::Key_Down);
    QTest::keyClick(Controls.ProviderBox, Qt::Key_Up);
    EXPECT_EQ(EntriesOf(Controls.ResolutionBox), "800x600 1024x768");
    QTest::keyClick(Controls.ResolutionBox, Qt::Key_End);
    QTest::keyClick(Controls.BitDepthBox, Qt::Key_Up);
    for (QCheckBox* Box : {Controls.WindowedBox, Controls.VSyncCheckBox, Controls.LowQualityBox, Controls.MulticoreBox})
        Box->click();
    QTest::keyClicks(Controls.FolderEdit, "/songs/");
    Controls.ExitButton->click();

    TGameSettings Expected{TProviderKind::Software, 1, {1024, 768}, true, false, false, "/songs/", false, true};
    EXPECT_EQ(Saved(), Expected);
    EXPECT_THAT(Launcher.Started, ElementsAre());

    const TMainControls& Again = Open();
    EXPECT_EQ(EntriesOf(Again.AdapterBox) + EntriesOf(Again.ResolutionBox), "1: Wide [2: Small]800x600 [1024x768]");
    EXPECT_EQ(EntriesOf(Again.BitDepthBox), "[16 bits] 32 bits");
    EXPECT_FALSE(Again.WindowedBox->isChecked() || Again.VSyncCheckBox->isChecked() || Again.MulticoreBox->isChecked());
    EXPECT_TRUE(Again.LowQualityBox->isChecked());
    Again.ResetButton->click();
    Form->close();
    Expected.MusicFolder.clear();
    EXPECT_EQ(Saved(), Expected);
}

TEST_F(ConfigWindow, OffersTheRenderersThatTheMachineHas)
{
    const struct {
        int DirectX;
        bool OpenGL;
        TProviderKind Stored;
        const char* Entries;
    } Cases[] = {
        {0, true, TProviderKind::DirectX7, "Software [OpenGL]"},
        {0, true, TProviderKind::Software, "[Software] OpenGL"},
        {0, false, TProviderKind::DirectX9, "[Software]"},
        {8, true, TProviderKind::DirectX9, "[Software] OpenGL DirectX 7"},
        {9, false, TProviderKind::DirectX7, "Software [DirectX 7] DirectX 9"},
    };
    for (const auto& Case : Cases) {
        Probe.Diagnostics = TDirectXVersion{Case.DirectX};
        Probe.OpenGL = Case.OpenGL;
        EXPECT_EQ(EntriesOf(Open(TGameSettings{Case.Stored}).ProviderBox), Case.Entries);
    }
}

TEST_F(ConfigWindow, AMissingAdapterIsReplacedButAnUnlistedResolutionKept)
{
    Probe.Screens = {{"Tiny", ModesWithin({640, 480}), TPoint{640, 480}}};
    const TMainControls& Controls = Open(TGameSettings{.AdapterIndex = 3, .Resolution = {1000, 700}});
    EXPECT_EQ(EntriesOf(Controls.ResolutionBox), "[Default]");
    EXPECT_FALSE(Controls.ResolutionBox->isEnabled());

    Form->close();
    EXPECT_EQ(Saved().AdapterIndex, 0);
    EXPECT_EQ(Saved().Resolution, (TPoint{1000, 700}));
}

TEST_F(ConfigWindow, AFailedSaveIsReportedAndStopsTheCommandButTrapsNobody)
{
    const TReadOnlyFolder ReadOnly(Folder.Path);
    const TMainControls& Controls = Open();
    for (QPushButton* Button : {Controls.RunButton, Controls.ExitButton}) {
        DismissNextDialog();
        Button->click();
        EXPECT_TRUE(Form->isVisible());
    }
    EXPECT_EQ(Dialogs.size(), 2u);
    EXPECT_THAT(Launcher.Started, ElementsAre());
    EXPECT_TRUE(Form->close());
}

TEST_F(ConfigWindow, CancellingTheBrowserKeepsTheFolder)
{
    const TMainControls& Controls = Open(TGameSettings{.MusicFolder = "/songs/"});
    DismissNextDialog();
    Controls.BrowseButton->click();
    EXPECT_THAT(Dialogs, ElementsAre("Select music folder"));
    EXPECT_EQ(Controls.FolderEdit->text().toStdString(), "/songs/");
}

TEST_F(ConfigWindow, ADirectXBeforeSevenEndsTheProgramUnsaved)
{
    Probe.Diagnostics = {6, 1};
    DismissNextDialog();
    EXPECT_NE(RunConfig(Folder.Path, Probe, Launcher), 0);
    EXPECT_THAT(Dialogs, ElementsAre("DirectX failure"));
    EXPECT_FALSE(TGameSettings::SettingsExist(Folder.Path));
}

} // namespace
} // namespace ConfigUtility
