#include "Game/Core/Engine/Screenshots.h"

#include "Base/Text.h"

namespace Game {

TPath NextScreenshotFile(const TPath& ProgramFolder)
{
    const TPath Folder = ProgramFolder / "screenshots";
    EnsureFolder(Folder);
    for (int Number = 0;; ++Number)
        if (TPath File = Folder / ("screen" + ZeroPad(Number, 2) + ".png"); !FileExists(File))
            return File;
}

} // namespace Game
