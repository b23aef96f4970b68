#include "Game/MainFm.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/Store/UserStore.h"
#include "Shared/Controls/Look.h"

#include <QApplication>

int main(int ArgumentCount, char** Arguments)
{
    const QApplication Application(ArgumentCount, Arguments);
    ApplyLook();

    const TPath ProgramFolder = FindProgramFolder();
    TSystemLauncher Launcher(ProgramFolder);
    if (!TGameSettings::SettingsExist(ProgramFolder))
        return Launcher.StartProgram("Config", {}) ? EXIT_SUCCESS : EXIT_FAILURE;

    TGameSettings Settings;
    Settings.Load(ProgramFolder);
    TUserStore Store(TUserStore::DefaultLocation());
    Game::TMainForm MainForm(ProgramFolder, Settings, Game::ParseSwitches({Arguments + 1, Arguments + ArgumentCount}),
                             Launcher, Store);
    return MainForm.Start() ? QApplication::exec() : EXIT_FAILURE;
}
