#pragma once

#include "Desktop.h"
#include "Editing/EditorForm.h"
#include "Support/FakeLauncher.h"
#include "Support/TemporaryFolder.h"

#include <QApplication>
#include <gmock/gmock.h>

/// Runs the real programs from a fresh installation, for a user who has never started them. It adopts
/// whatever they start in turn, so it learns every exit code and leaves nothing running.
///
/// To know where to click, a test builds a twin of a window in its own process and measures that.
class TEndToEndTest : public testing::Test {
protected:
    static constexpr TPoint Resolution = TGameSettings::DefaultResolution;

    TEndToEndTest();
    ~TEndToEndTest() override;

    void WriteSettings(TProviderKind Provider, bool Windowed = true) const;
    void SkipTutorial() const;

    /// Starts a program of the installation from the user's home.
    pid_t Start(const std::string& Program, const QStringList& Arguments = {}) const;

    /// Waits for the program's end, doing `Meanwhile` all the time; -1 when it crashed.
    static int ExitCodeOf(
        pid_t Program, const std::function<void()>& Meanwhile = [] {});

    /// The middle of a control of a twin.
    static TPoint PlaceOf(QWidget& Twin, const QWidget& Control);
    static TPoint PlaceOf(QWidget& Twin, const QString& ControlName);
    static TPoint PlaceOfCell(TEditorForm& Twin, TPoint Cell);

    const TTemporaryFolder Folder;
    const TTemporaryFolder Home;
    const TPath MapsFolder = Folder / "maps";

    TFakeLauncher TwinLauncher;
    TEditorContext TwinContext{Folder.Path, TwinLauncher, 1};

private:
    std::string ProgramName = "EndToEndTests";
    std::array<char*, 2> Words{ProgramName.data(), nullptr};
    int WordCount = 1;
    QApplication Application{WordCount, Words.data()};
};
