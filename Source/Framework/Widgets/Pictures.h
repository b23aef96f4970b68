#pragma once

#include "Framework/Pixmap.h"

#include <filesystem>
#include <optional>

class QImage;

QImage ToQImage(const TPixmap& Picture);
TPixmap ToPixmap(const QImage& Picture);

/// A picture file of any format that Qt reads.
std::optional<TPixmap> LoadPicture(const std::filesystem::path& File);

[[nodiscard]] bool SavePng(const TPixmap& Picture, const std::filesystem::path& File);
