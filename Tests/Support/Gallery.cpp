#include "Support/Gallery.h"

#include <cstdlib>

std::optional<TPath> GalleryFile(std::string_view Name)
{
    const char* Folder = std::getenv("MIRAVEL_GALLERY");
    if (!Folder)
        return std::nullopt;
    TPath File = PathBelow(Folder, Name) += ".png";
    EnsureFolder(File.parent_path());
    return File;
}
