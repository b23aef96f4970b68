#include "ConfigUtility/MainFm.h"
#include "Platform/Desktop/Launcher.h"
#include "Shared/Controls/Look.h"

#include <QApplication>

int main(int ArgumentCount, char** Arguments)
{
    const QApplication Application(ArgumentCount, Arguments);
    QApplication::setApplicationName("Miravel Tides - Settings");
    ApplyLook();

    const TPath ProgramFolder = FindProgramFolder();
    TSystemLauncher Launcher(ProgramFolder);
    return ConfigUtility::RunConfig(ProgramFolder, ConfigUtility::THostProbe(), Launcher);
}
