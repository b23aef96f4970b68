#include "Framework/OpenGL/OpenGLCanvas.h"
#include "Framework/Widgets/CanvasWidget.h"
#include "Framework/Widgets/Device.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace {

class TOpenGLDevice final : public QOpenGLWidget, public TDevice {
public:
    TOpenGLDevice(QWidget& Parent, const TDeviceOptions& Options) : QOpenGLWidget(&Parent)
    {
        QSurfaceFormat Format = format();
        Format.setSwapInterval(Options.VSync ? 1 : 0);
        setFormat(Format);
        if (!Options.HighBitDepth)
            setTextureFormat(GL_RGB565);
    }

    ~TOpenGLDevice() override { DetachCanvas(); }

    bool IsHardware() const override { return true; }
    QWidget& Surface() override { return *this; }
    void Present() override { repaint(); }

    TCanvas& Canvas() override { return Drawn; }

    bool Activate() override
    {
        makeCurrent();
        return Drawn.IsAttached();
    }

private:
    /// Runs again whenever Qt replaces the context; the textures then come back as they are drawn.
    void initializeGL() override
    {
        Drawn.Attach();
        ContextWatch = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { DetachCanvas(); });
    }

    void paintGL() override
    {
        const TPoint Room = Round(TVec2(width(), height()) * static_cast<float>(devicePixelRatioF()));
        Drawn.Present(defaultFramebufferObject(), Room, Letterbox(Drawn.Size(), Room));
    }

    void DetachCanvas()
    {
        disconnect(ContextWatch);
        makeCurrent();
        Drawn.Detach();
        doneCurrent();
    }

    TOpenGLCanvas Drawn;
    QMetaObject::Connection ContextWatch;
};

bool CanRunOpenGL()
{
    // This platform may hand out a context, but cannot show an OpenGL widget.
    if (QGuiApplication::platformName() == "offscreen")
        return false;
    QOffscreenSurface Surface;
    Surface.create();
    QOpenGLContext Context;
    return Context.create() && Context.makeCurrent(&Surface) && TOpenGLCanvas().Attach();
}

} // namespace

std::unique_ptr<TDevice> MakeOpenGLDevice(QWidget& Parent, const TDeviceOptions& Options)
{
    return CanRunOpenGL() ? std::make_unique<TOpenGLDevice>(Parent, Options) : nullptr;
}
