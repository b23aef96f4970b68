#include "Shared/Maps/NamedFile.h"

#include "Shared/Maps/ScenarioArchive.h"

std::optional<TPath> FindNamedFile(std::string_view Name, const TPath& ProgramFolder)
{
    for (const TPath& File :
         {HostPath(Name), PathBelow(ProgramFolder, Name), PathBelow(ProgramFolder / ScenarioFolderName, Name)})
        if (FileExists(File))
            return File;
    return std::nullopt;
}
