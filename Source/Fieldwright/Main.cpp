#include "Fieldwright/MainFm.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/SingleInstance/SingleInstance.h"
#include "Shared/Controls/Look.h"

#include <QApplication>
#include <cstdlib>
#include <random>

int main(int ArgumentCount, char** Arguments)
{
    const QApplication Application(ArgumentCount, Arguments);
    QApplication::setApplicationName("Map Editor");
    ApplyLook();

    const auto CommandLine =
        Fieldwright::ParseCommandLine(std::vector<std::string>(Arguments + 1, Arguments + ArgumentCount));

    // The scenario editor waits for this very process, so one that works for it stands apart.
    TSingleInstance Instance("Fieldwrightor/MiravelTides");
    if (!CommandLine.EditMode && Instance.ClaimOrHandOver(CommandLine.MapFileName.native()))
        return EXIT_SUCCESS;

    const TPath ProgramFolder = FindProgramFolder();
    TSystemLauncher Launcher(ProgramFolder);
    TEditorContext Context(ProgramFolder, Launcher, std::random_device()());
    Fieldwright::TMainForm MainForm(Context, CommandLine);
    Instance.OnHandOver = [&](const std::string& File) { MainForm.TakeOver(File); };
    return MainForm.Start() ? QApplication::exec() : EXIT_FAILURE;
}
