#include "Framework/OpenGL/BatchRenderer.h"

#include <QOpenGLContext>

namespace {

// The frame and the textures keep the rows and channels of a `TPixmap`: top row first, and blue where
// OpenGL expects red. Only `Present` turns them the way a window wants them.

constexpr const char* VertexShader = R"(
    attribute highp vec2 Position;
    attribute highp vec2 Texel;
    attribute highp vec4 Limits;
    attribute lowp vec4 Tint;
    uniform highp vec2 PixelsToDevice;
    uniform highp vec2 DeviceOrigin;
    uniform highp vec2 TextureSize;
    varying highp vec2 Place;
    varying highp vec4 Allowed;
    varying mediump vec4 Color;

    void main()
    {
        gl_Position = vec4(DeviceOrigin + Position * PixelsToDevice, 0.0, 1.0);
        Place = Texel / TextureSize;
        Allowed = Limits / TextureSize.xyxy;
        Color = Tint;
    }
)";

constexpr const char* FragmentShader = R"(
    uniform sampler2D Texture;
    uniform bool SwapRedAndBlue;
    varying highp vec2 Place;
    varying highp vec4 Allowed;
    varying mediump vec4 Color;

    void main()
    {
        mediump vec4 Sample = texture2D(Texture, min(max(Place, Allowed.xy), Allowed.zw));
        mediump vec4 Source = Allowed.x < 0.0 ? Color : Sample * Color;
        gl_FragColor = SwapRedAndBlue ? Source.bgra : Source;
    }
)";

enum TAttribute { PositionAttribute, TexelAttribute, LimitsAttribute, TintAttribute };

/// Limits that tell the shader of a plain shape, which can so join a batch of any image.
constexpr TRect NoTexels{-2, -2, 1, 1};

/// Drivers differ on a pixel whose centre lies exactly on an edge. This settles it as the software device does.
constexpr TVec2 EdgeBias(-1.0 / 256, -1.0 / 256);

} // namespace

TBatchRenderer::TBatchRenderer() : Gl(*QOpenGLContext::currentContext()->functions())
{
    if (!QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()
        || !Program.addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader)
        || !Program.addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader) || !VertexBuffer.create())
        return;
    VertexBuffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
    Program.bindAttributeLocation("Position", PositionAttribute);
    Program.bindAttributeLocation("Texel", TexelAttribute);
    Program.bindAttributeLocation("Limits", LimitsAttribute);
    Program.bindAttributeLocation("Tint", TintAttribute);
    Program.link();
}

void TBatchRenderer::BeginFrame(TPoint Size, TColor ClearColor)
{
    FrameSize = Size;
    Batch.clear();
    BatchTexture = nullptr;
    Textures.DropUnused();
    if (const QSize Wanted(FrameSize.X, FrameSize.Y); !FrameBuffer || FrameBuffer->size() != Wanted) {
        FrameBuffer.emplace(Wanted);
        Gl.glBindTexture(GL_TEXTURE_2D, FrameBuffer->texture());
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    FrameBuffer->bind();
    ClearTarget(ClearColor);
}

void TBatchRenderer::Submit(const TPrimitive& Primitive, const TRect& Clip)
{
    if (!FrameBuffer)
        return;
    const TTextureCache::TEntry* Texture = Primitive.Texture ? &Textures.Get(*Primitive.Texture) : nullptr;
    if (Clip != BatchClip || Primitive.Inverse != BatchInverse || (Texture && BatchTexture && Texture != BatchTexture))
        Flush();
    BatchClip = Clip;
    BatchInverse = Primitive.Inverse;
    if (!Texture)
        return Append({.Quad = Primitive.Quad, .Tints = Primitive.Tints, .Limits = NoTexels}, {});
    BatchTexture = Texture;
    Append(Primitive, Texture->LevelOrigins[Primitive.Level]);
}

void TBatchRenderer::Flush()
{
    if (Batch.empty())
        return;
    FrameBuffer->bind();
    Gl.glViewport(0, 0, FrameSize.X, FrameSize.Y);
    Gl.glEnable(GL_SCISSOR_TEST);
    Gl.glScissor(BatchClip.Left, BatchClip.Top, BatchClip.Width, BatchClip.Height);
    Gl.glEnable(GL_BLEND);
    if (BatchInverse)
        Gl.glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
    else
        Gl.glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    Program.bind();
    Program.setUniformValue("SwapRedAndBlue", false);
    const TVec2 PixelsToDevice(2.0 / FrameSize.X, 2.0 / FrameSize.Y);
    DrawBatch(BatchTexture ? BatchTexture->Name : 0, BatchTexture ? BatchTexture->Size : TPoint{1, 1}, PixelsToDevice,
              TVec2(-1, -1) + EdgeBias * PixelsToDevice);
    BatchTexture = nullptr;
}

TPixmap TBatchRenderer::ReadFrame()
{
    if (!FrameBuffer)
        return {};
    Flush();
    FrameBuffer->bind();
    TPixmap Frame(FrameSize);
    Gl.glReadPixels(0, 0, FrameSize.X, FrameSize.Y, GL_RGBA, GL_UNSIGNED_BYTE, Frame.Row(0));
    return Frame;
}

void TBatchRenderer::Present(GLuint Target, TPoint TargetSize, const TRect& Area)
{
    Flush();
    Gl.glBindFramebuffer(GL_FRAMEBUFFER, Target);
    Gl.glViewport(0, 0, TargetSize.X, TargetSize.Y);
    ClearTarget(Black);
    if (!FrameBuffer)
        return;
    Gl.glDisable(GL_BLEND);
    Program.bind();
    Program.setUniformValue("SwapRedAndBlue", true);
    const TRect WholeFrame = TRect::At({}, FrameSize);
    Append({.Quad = Area, .Tints = White, .Source = WholeFrame, .Limits = WholeFrame}, {});
    DrawBatch(FrameBuffer->texture(), FrameSize, {2.0 / TargetSize.X, -2.0 / TargetSize.Y}, {-1, 1});
}

void TBatchRenderer::Append(const TPrimitive& Primitive, TPoint LevelOrigin)
{
    const TBox Limits = TBox(Primitive.Limits).Moved(LevelOrigin);
    const TVec2 Half(0.5, 0.5);
    for (const int Corner : {0, 1, 2, 0, 2, 3}) {
        Batch.push_back({Primitive.Quad.Corners[Corner], Primitive.Source.Corners[Corner] + LevelOrigin,
                         Limits.TopLeft + Half, Limits.BottomRight() - Half, Primitive.Tints.Corners[Corner]});
    }
}

void TBatchRenderer::DrawBatch(GLuint Texture, TPoint TextureSize, TVec2 PixelsToDevice, TVec2 DeviceOrigin)
{
    const auto SetVector = [&](const char* Name, TVec2 Value) { Program.setUniformValue(Name, Value.X, Value.Y); };
    SetVector("TextureSize", TextureSize);
    SetVector("PixelsToDevice", PixelsToDevice);
    SetVector("DeviceOrigin", DeviceOrigin);
    Gl.glBindTexture(GL_TEXTURE_2D, Texture);

    VertexBuffer.bind();
    VertexBuffer.allocate(Batch.data(), static_cast<int>(std::span(Batch).size_bytes()));
    const auto Feed = [&](TAttribute Attribute, GLenum Type, int Offset, int Count) {
        Program.enableAttributeArray(Attribute);
        Program.setAttributeBuffer(Attribute, Type, Offset, Count, sizeof(TVertex));
    };
    Feed(PositionAttribute, GL_FLOAT, offsetof(TVertex, Position), 2);
    Feed(TexelAttribute, GL_FLOAT, offsetof(TVertex, Texel), 2);
    Feed(LimitsAttribute, GL_FLOAT, offsetof(TVertex, LowestTexel), 4);
    Feed(TintAttribute, GL_UNSIGNED_BYTE, offsetof(TVertex, Tint), 4);
    Gl.glDrawArrays(GL_TRIANGLES, 0, CountOf(Batch));
    Batch.clear();
}

void TBatchRenderer::ClearTarget(TColor Color)
{
    Gl.glDisable(GL_SCISSOR_TEST);
    Gl.glClearColor(Ratio(BlueOf(Color), 255), Ratio(GreenOf(Color), 255), Ratio(RedOf(Color), 255), 1);
    Gl.glClear(GL_COLOR_BUFFER_BIT);
}
