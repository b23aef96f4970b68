#pragma once

#include "Framework/Canvas.h"

/// Turns primitives into pixels, with the widest vector instructions that the processor has.
class TRasterizer {
public:
    /// Working memory for scaled pictures, kept from one to the next.
    struct TScratch {
        std::vector<std::uint32_t> Columns;
        std::vector<std::uint32_t> Weights;
        std::array<std::vector<TColor>, 2> Rows;
    };

    /// `Clip` lies inside the frame, and the frame is opaque.
    void Draw(TPixmap& Frame, const TRect& Clip, const TPrimitive& Primitive);

private:
    TScratch Scratch;
};
