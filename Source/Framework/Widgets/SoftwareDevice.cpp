#include "Framework/Software/SoftwareCanvas.h"
#include "Framework/Widgets/CanvasWidget.h"
#include "Framework/Widgets/Device.h"

#include <QPainter>
#include <QWidget>

namespace {

class TSoftwareDevice final : public QWidget, public TDevice {
public:
    TSoftwareDevice(QWidget& Parent, const TDeviceOptions& Options)
        : QWidget(&Parent), ShownFormat(Options.HighBitDepth ? QImage::Format_RGB32 : QImage::Format_RGB16)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    bool IsHardware() const override { return false; }
    QWidget& Surface() override { return *this; }
    TCanvas& Canvas() override { return Drawn; }
    bool Activate() override { return true; }
    void Present() override { repaint(); }

private:
    void paintEvent(QPaintEvent*) override
    {
        const TPixmap& Shown = FitToSurface(Drawn.Frame());
        const auto* Bytes = reinterpret_cast<const uchar*>(Shown.Row(0));
        const QImage Picture(Bytes, Shown.Size().X, Shown.Size().Y, QImage::Format_RGB32);
        QPainter(this).drawImage(rect(), Picture.convertToFormat(ShownFormat));
    }

    /// The rasteriser scales several times as fast as `QPainter` does.
    const TPixmap& FitToSurface(const TPixmap& Frame)
    {
        const TPoint Room = Round(TVec2(width(), height()) * static_cast<float>(devicePixelRatioF()));
        if (Room == Frame.Size())
            return Frame;
        Scaled.BeginFrame(Room, Black);
        Scaled.DrawFrame(Frame, Letterbox(Frame.Size(), Room));
        return Scaled.Frame();
    }

    const QImage::Format ShownFormat;
    TSoftwareCanvas Drawn;
    TSoftwareCanvas Scaled;
};

} // namespace

std::unique_ptr<TDevice> MakeSoftwareDevice(QWidget& Parent, const TDeviceOptions& Options)
{
    return std::make_unique<TSoftwareDevice>(Parent, Options);
}
