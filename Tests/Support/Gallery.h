#pragma once

#include "Platform/Files.h"

/// Where a test puts the picture of a state worth seeing, such as "Fieldwright/Floors": a ".png" in
/// a folder that exists. Nothing unless `Tools/gallery` has named a folder in MIRAVEL_GALLERY.
std::optional<TPath> GalleryFile(std::string_view Name);
