#include "Framework/Software/Rasterizer.h"

#include "Framework/Software/RectanglePainter.h"
#include "Framework/Software/TrianglePainter.h"

namespace {

/// Each kind of mixing is compiled as a whole of its own, so that its loops have the registers to themselves.
template <TMixing Mixing>
[[gnu::flatten]] void Paint(TPixmap& Frame, const TRect& Clip, const TPrimitive& Primitive,
                            TRasterizer::TScratch& Scratch)
{
    if (TRectanglePainter<Mixing>::CanPaint(Primitive))
        return TRectanglePainter<Mixing>(Frame, Clip, Primitive).Paint(Scratch);
    for (const int Second : {1, 2})
        Triangle::TPainter<Mixing>(Frame, Clip, Primitive).Paint({0, Second, Second + 1});
}

#ifdef __x86_64__
/// The same code, inlined here and so compiled a second time.
template <TMixing Mixing>
[[gnu::flatten, gnu::target("avx2")]] void PaintWithAvx2(TPixmap& Frame, const TRect& Clip, const TPrimitive& Primitive,
                                                         TRasterizer::TScratch& Scratch)
{
    Paint<Mixing>(Frame, Clip, Primitive, Scratch);
}
#endif

template <TMixing Mixing>
void PaintWithWidestVectors(TPixmap& Frame, const TRect& Clip, const TPrimitive& Primitive,
                            TRasterizer::TScratch& Scratch)
{
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2"))
        return PaintWithAvx2<Mixing>(Frame, Clip, Primitive, Scratch);
#endif
    Paint<Mixing>(Frame, Clip, Primitive, Scratch);
}

} // namespace

void TRasterizer::Draw(TPixmap& Frame, const TRect& Clip, const TPrimitive& Primitive)
{
    if (const std::size_t Needed = Frame.Size().X + BlockWidth; Scratch.Columns.size() < Needed) {
        const std::vector<std::uint32_t> Row(Needed);
        Scratch = {Row, Row, {Row, Row}};
    }
    const auto& Tints = Primitive.Tints.Corners;
    if (Primitive.Inverse)
        PaintWithWidestVectors<TMixing::Inverse>(Frame, Clip, Primitive, Scratch);
    else if (AlphaOf(Tints[0] | Tints[1] | Tints[2] | Tints[3]) == 0)
        PaintWithWidestVectors<TMixing::Add>(Frame, Clip, Primitive, Scratch);
    else
        PaintWithWidestVectors<TMixing::Over>(Frame, Clip, Primitive, Scratch);
}
