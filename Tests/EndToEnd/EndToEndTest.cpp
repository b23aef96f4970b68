#include "EndToEndTest.h"

#include "Base/Text.h"
#include "Shared/Controls/Look.h"
#include "Support/Game/GameHarness.h"

#include <QProcess>
#include <QSettings>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

/// The processes that run a program of this folder.
std::vector<pid_t> RunningFrom(const TPath& Folder)
{
    std::vector<pid_t> Found;
    for (const fs::directory_entry& Entry : fs::directory_iterator("/proc")) {
        std::error_code Ignored;
        const std::optional<int> Process = ParseInt(Entry.path().filename().string());
        if (Process && fs::equivalent(fs::read_symlink(Entry.path() / "exe", Ignored).parent_path(), Folder, Ignored))
            Found.push_back(*Process);
    }
    return Found;
}

TPoint InWindow(QWidget& Twin, const QWidget& Control, TPoint Position)
{
    const QPoint Place = Control.mapTo(&Twin, QPoint(Position.X, Position.Y));
    return {Place.x(), Place.y()};
}

/// Lays the window out as showing does, without putting it on the screen.
void LayOut(QWidget& Twin)
{
    Twin.setAttribute(Qt::WA_DontShowOnScreen);
    Twin.show();
}

} // namespace

TEndToEndTest::TEndToEndTest()
{
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const TPath ConfigHome = Home / "config";
    qputenv("XDG_CONFIG_HOME", ConfigHome.c_str());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ConfigHome.c_str());
    ApplyLook();
    TwinContext.Settings.ProviderKind = TProviderKind::Software;

    // A program looks for its folder where its file really is, so a link to it would not do.
    for (const char* Program : {"Miravel", "Config", "Fieldwright", "Plotwright"})
        fs::copy_file(FindProgramFolder() / Program, Folder / Program);
    for (const char* Data : {"media.data", "wizards.data", "sounds.data", "music"})
        fs::create_symlink(FindProgramFolder() / Data, Folder / Data);
    fs::create_directory(MapsFolder);
}

TEndToEndTest::~TEndToEndTest()
{
    for (const pid_t Program : RunningFrom(Folder.Path)) {
        if (!HasFailure())
            ADD_FAILURE() << "A program is still running.";
        ::kill(Program, SIGKILL);
        ::waitpid(Program, nullptr, 0);
    }
}

void TEndToEndTest::WriteSettings(TProviderKind Provider, bool Windowed) const
{
    const TGameSettings Settings{.ProviderKind = Provider, .Resolution = Resolution, .Windowed = Windowed};
    EXPECT_FALSE(Settings.Save(Folder.Path));
}

void TEndToEndTest::SkipTutorial() const
{
    TUserStore Store(TUserStore::DefaultLocation());
    Game::GrantCodes(Store, Game::TutorialCodes());
}

pid_t TEndToEndTest::Start(const std::string& Program, const QStringList& Arguments) const
{
    qint64 Started = 0;
    if (!QProcess::startDetached((Folder / Program).c_str(), Arguments, Home.Path.c_str(), &Started))
        throw std::runtime_error("Cannot start " + Program);
    return static_cast<pid_t>(Started);
}

int TEndToEndTest::ExitCodeOf(pid_t Program, const std::function<void()>& Meanwhile)
{
    int Status = 0;
    Await("a program to end", [&] {
        if (::waitpid(Program, &Status, WNOHANG) == Program)
            return true;
        Meanwhile();
        return false;
    });
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

TPoint TEndToEndTest::PlaceOf(QWidget& Twin, const QWidget& Control)
{
    LayOut(Twin);
    return InWindow(Twin, Control, TPoint{Control.width(), Control.height()} / 2);
}

TPoint TEndToEndTest::PlaceOf(QWidget& Twin, const QString& ControlName)
{
    const auto* Control = Twin.findChild<QWidget*>(ControlName);
    if (!Control)
        throw std::logic_error("There is no control named " + ControlName.toStdString());
    return PlaceOf(Twin, *Control);
}

TPoint TEndToEndTest::PlaceOfCell(TEditorForm& Twin, TPoint Cell)
{
    TCanvasPanel& Panel = Twin.CanvasPanel();
    Panel.ProcessTick();
    return InWindow(Twin, Panel, Panel.View().CellToScreen(Cell) + Panel.View().Layout.Centre);
}
