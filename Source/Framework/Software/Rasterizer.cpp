#include "Framework/Software/Rasterizer.h"

#include "Framework/Software/RectanglePainter.h"
#include "Framework/Software/TrianglePainter.h"

namespace {

[[gnu::flatten]] void Paint(TPixmap& Frame, const TRect& Clip, const TPrimitive& Primitive,
                            TRasterizer::TScratch& Scratch)
{
    if (TRectanglePainter::CanPaint(Primitive))
        return TRectanglePainter(Frame, Clip, Primitive).Paint(Scratch);
    for (const int Second : {1, 2})
        TTrianglePainter(Frame, Clip, Primitive).Paint({0, Second, Second + 1});
}

#ifdef __x86_64__
/// The same code, inlined here and so compiled a second time.
[[gnu::flatten, gnu::target("avx2")]] void PaintWithAvx2(TPixmap& Frame, const TRect& Clip, const TPrimitive& Primitive,
                                                         TRasterizer::TScratch& Scratch)
{
    Paint(Frame, Clip, Primitive, Scratch);
}
#endif

} // namespace

void TRasterizer::Draw(TPixmap& Frame, const TRect& Clip, const TPrimitive& Primitive)
{
    if (const std::size_t Needed = Frame.Size().X + BlockWidth; Scratch.Columns.size() < Needed) {
        const std::vector<std::uint32_t> Row(Needed);
        Scratch = {Row, Row, {Row, Row}};
    }
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2"))
        return PaintWithAvx2(Frame, Clip, Primitive, Scratch);
#endif
    Paint(Frame, Clip, Primitive, Scratch);
}
