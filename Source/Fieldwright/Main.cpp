#include "Fieldwright/MainFm.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/SingleInstance/SingleInstance.h"
#include "Shared/Controls/Look.h"

#include <QApplication>
#include <cstdlib>
#include <random>

namespace {

/// True when an editor that was running already has taken over.
bool CheckSingleInstance(TSingleInstance& Instance, const Fieldwright::TCommandLine& CommandLine)
{
    // The scenario editor waits for this very process, so one that works for it stands apart.
    return !CommandLine.EditMode && Instance.ClaimOrHandOver(CommandLine.MapFileName.native());
}

} // namespace

int main(int ArgumentCount, char** Arguments)
{
    const QApplication Application(ArgumentCount, Arguments);
    QApplication::setApplicationName("Map Editor");
    ApplyLook();

    const auto CommandLine =
        Fieldwright::ParseCommandLine(std::vector<std::string>(Arguments + 1, Arguments + ArgumentCount));

    TSingleInstance Instance("Fieldwrightor/MiravelTides");
    if (CheckSingleInstance(Instance, CommandLine))
        return EXIT_SUCCESS;

    const TPath ProgramFolder = FindProgramFolder();
    TSystemLauncher Launcher(ProgramFolder);
    TEditorContext Context(ProgramFolder, Launcher, std::random_device()());
    Fieldwright::TMainForm MainForm(Context, CommandLine);
    Instance.OnHandOver = [&](const std::string& File) { MainForm.TakeOver(File); };
    return MainForm.Start() ? QApplication::exec() : EXIT_FAILURE;
}
