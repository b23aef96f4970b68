#include "Platform/Desktop/Launcher.h"
#include "Plotwright/MainFm.h"
#include "Shared/Controls/Look.h"

#include <QApplication>
#include <cstdlib>
#include <random>

int main(int ArgumentCount, char** Arguments)
{
    const QApplication Application(ArgumentCount, Arguments);
    QApplication::setApplicationName("Scenario Editor");
    ApplyLook();

    const TPath ProgramFolder = FindProgramFolder();
    TSystemLauncher Launcher(ProgramFolder);
    TEditorContext Context(ProgramFolder, Launcher, std::random_device()());
    Plotwright::TMainForm MainForm(Context);
    return MainForm.Start(ArgumentCount > 1 ? Arguments[1] : "") ? QApplication::exec() : EXIT_FAILURE;
}
