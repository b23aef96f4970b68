#pragma once

#include "Framework/ImageRecord.h"
#include "Framework/PixelFormat.h"

#include <memory>
#include <string>

struct TImageOptions {
    /// The pixels are reduced to this format.
    TPixelFormat Format = TPixelFormat::A8R8G8B8;

    /// Also keeps smaller copies, so that the image stays smooth when drawn far below its size.
    bool MipMapped = false;
};

/// What the devices sample: a sheet with premultiplied alpha, then its mip-maps, each half the one before.
struct TTexture : std::enable_shared_from_this<TTexture> {
    std::vector<TPixmap> Levels;
};

/// A sheet of patterns, ready for any canvas. It never changes, and copies share their pixels.
/// A default image has no patterns and stands for one that is not loaded.
class TImage {
public:
    TImage() = default;
    explicit TImage(TImageRecord Record, TImageOptions Options = {}, std::string Name = {});

    bool IsLoaded() const { return Count > 0; }
    const std::string& Name() const { return RecordName; }
    int PatternCount() const { return Count; }
    TPoint PatternSize() const { return Cell; }
    TPoint SheetSize() const { return Extent; }

    /// Where a pattern that the image has lies on the sheet.
    TRect PatternRect(int Pattern) const
    {
        return TRect::At({Pattern % Columns * Cell.X, Pattern / Columns * Cell.Y}, Cell);
    }

    const TTexture* Texture() const { return Pixels.get(); }

private:
    std::string RecordName;
    TPoint Extent;
    TPoint Cell;
    int Columns = 1;
    int Count = 0;
    std::shared_ptr<const TTexture> Pixels;
};
