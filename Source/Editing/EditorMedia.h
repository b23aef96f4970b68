#pragma once

#include "Framework/Font.h"
#include "Shared/Archive/ArchiveDb.h"

class TArchiveAccess;

/// Loads an editor's pictures and fonts from "media.data", and remembers whether any was missing.
/// What is missing comes back as an image or a font that draws nothing.
class TEditorMedia {
public:
    explicit TEditorMedia(TArchiveAccess& Access);

    /// By its record, such as "crystals.image".
    TImage Image(std::string_view Record);

    /// By its name, such as "Tahoma8".
    TFont Font(const std::string& Name, TFontSpacing Spacing);

    bool IsComplete() const { return Complete; }

private:
    TArchiveAccess& Archives;
    TASDb Archive;
    bool Complete = true;
};
