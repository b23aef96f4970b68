#include "Editing/EditorMedia.h"

#include "Framework/MediaLoading.h"
#include "Shared/Archive/ArchiveAccess.h"

TEditorMedia::TEditorMedia(TArchiveAccess& Access)
    : Archives(Access), Archive(Access.Folder / "media.data", TOpenMode::ReadOnly)
{}

TImage TEditorMedia::Image(std::string_view Record)
{
    const std::optional<TImage> Loaded = LoadImage(Archives, Archive, Record);
    Complete = Complete && Loaded;
    return Loaded.value_or(TImage());
}

TFont TEditorMedia::Font(const std::string& Name, TFontSpacing Spacing)
{
    const std::optional<TFont> Loaded =
        LoadFont(Archives, "/media.data | " + Name + ".xml", Image(Name + ".image"), Spacing);
    Complete = Complete && Loaded;
    return Loaded.value_or(TFont());
}
