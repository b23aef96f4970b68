#pragma once

#include "Framework/Canvas.h"
#include "Framework/OpenGL/TextureCache.h"

#include <QOpenGLBuffer>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

/// Draws into a frame buffer of its own, in batches that end only where the image, the clip rectangle
/// or the inverse blend changes. The context in which it was made must be current for every call.
class TBatchRenderer {
public:
    TBatchRenderer();

    /// False where the context cannot run the shaders.
    bool IsUsable() const { return Program.isLinked(); }

    void BeginFrame(TPoint Size, TColor ClearColor);
    void Submit(const TPrimitive& Primitive, const TRect& Clip);
    void Flush();
    TPixmap ReadFrame();

    /// Shows the finished frame in an area of another frame buffer, with black around it.
    void Present(GLuint Target, TPoint TargetSize, const TRect& Area);

private:
    struct TVertex {
        TVec2 Position;
        TVec2 Texel;
        TVec2 LowestTexel;
        TVec2 HighestTexel;
        TColor Tint;
    };

    void Append(const TPrimitive& Primitive, TPoint LevelOrigin);
    void DrawBatch(GLuint Texture, TPoint TextureSize, TVec2 PixelsToDevice, TVec2 DeviceOrigin);
    void ClearTarget(TColor Color);

    QOpenGLFunctions& Gl;
    QOpenGLShaderProgram Program;
    QOpenGLBuffer VertexBuffer;
    std::optional<QOpenGLFramebufferObject> FrameBuffer;
    TPoint FrameSize;
    TTextureCache Textures{Gl};

    std::vector<TVertex> Batch;
    const TTextureCache::TEntry* BatchTexture = nullptr;
    TRect BatchClip;
    bool BatchInverse = false;
};
