#pragma once

#include "Base/Bytes.h"
#include "Framework/Pixmap.h"

#include <optional>

/// An image as an archive stores it: a sheet of equal patterns, laid row by row from the top left,
/// as many to a row as fit.
struct TImageRecord {
    static constexpr int MaxSheetSide = 8192;

    TPixmap Sheet;
    TPoint PatternSize;
    int PatternCount = 1;

    /// An image whose one pattern is the whole picture.
    static TImageRecord Single(TPixmap Picture);

    friend bool operator==(const TImageRecord&, const TImageRecord&) = default;
};

TBytes WriteImageRecord(const TImageRecord& Record);
std::optional<TImageRecord> ReadImageRecord(TByteView Bytes);
