#pragma once

#include "Framework/Canvas.h"

class TBatchRenderer;

/// Draws with OpenGL. It outlives contexts: it draws nothing until it is attached to one, which must
/// then be current for every call until it is detached.
class TOpenGLCanvas final : public TCanvas {
public:
    TOpenGLCanvas();
    ~TOpenGLCanvas() override;

    /// To the current context; false when that cannot serve.
    bool Attach();
    void Detach();
    bool IsAttached() const { return Renderer != nullptr; }

    void Flush() override;
    TPixmap ReadFrame() override;

    /// Shows the finished frame in an area of a frame buffer, with black around it.
    void Present(unsigned Target, TPoint TargetSize, const TRect& Area);

private:
    void Clear(TColor Color) override;
    void Submit(const TPrimitive& Primitive) override;

    std::unique_ptr<TBatchRenderer> Renderer;
};
