#pragma once

#include "Framework/Canvas.h"

class QWidget;
struct TDeviceOptions;

/// A canvas together with the surface on which its frames are shown.
class TDevice {
public:
    virtual ~TDevice() = default;

    virtual bool IsHardware() const = 0;
    virtual QWidget& Surface() = 0;

    virtual TCanvas& Canvas() = 0;

    /// Readies the canvas for use until control returns to Qt; false while the device cannot draw.
    virtual bool Activate() = 0;

    /// Puts the canvas's frame on the surface.
    virtual void Present() = 0;
};

std::unique_ptr<TDevice> MakeSoftwareDevice(QWidget& Parent, const TDeviceOptions& Options);

/// Null where OpenGL cannot start.
std::unique_ptr<TDevice> MakeOpenGLDevice(QWidget& Parent, const TDeviceOptions& Options);

/// The largest rectangle of the frame's shape in the middle of the room.
inline TRect Letterbox(TPoint FrameSize, TPoint Room)
{
    const float Scale = std::min(Ratio(Room.X, FrameSize.X), Ratio(Room.Y, FrameSize.Y));
    const TPoint Size = Round(TVec2(FrameSize) * Scale);
    return TRect::At((Room - Size) / 2, Size);
}
