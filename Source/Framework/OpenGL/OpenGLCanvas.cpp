#include "Framework/OpenGL/OpenGLCanvas.h"

#include "Framework/OpenGL/BatchRenderer.h"

TOpenGLCanvas::TOpenGLCanvas() = default;
TOpenGLCanvas::~TOpenGLCanvas() = default;

bool TOpenGLCanvas::Attach()
{
    Renderer = std::make_unique<TBatchRenderer>();
    if (!Renderer->IsUsable())
        Detach();
    return IsAttached();
}

void TOpenGLCanvas::Detach()
{
    Renderer.reset();
}

void TOpenGLCanvas::Flush()
{
    if (Renderer)
        Renderer->Flush();
}

TPixmap TOpenGLCanvas::ReadFrame()
{
    return Renderer ? Renderer->ReadFrame() : TPixmap();
}

void TOpenGLCanvas::Present(unsigned Target, TPoint TargetSize, const TRect& Area)
{
    if (Renderer)
        Renderer->Present(Target, TargetSize, Area);
}

void TOpenGLCanvas::Clear(TColor Color)
{
    if (Renderer)
        Renderer->BeginFrame(Size(), Color);
}

void TOpenGLCanvas::Submit(const TPrimitive& Primitive)
{
    if (Renderer)
        Renderer->Submit(Primitive, ClipRect());
}
