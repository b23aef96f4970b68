#include "Editing/EditorContext.h"

TEditorContext::TEditorContext(const TPath& ProgramFolder, TLauncher& ProgramLauncher, std::uint64_t Seed)
    : Archives(ProgramFolder), Launcher(ProgramLauncher), Random(Seed)
{
    Settings.Load(ProgramFolder);
}
