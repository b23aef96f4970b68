#pragma once

#include "Platform/Audio/OpenAlDevice.h"

/// A stretch of the mix, at 44100 frames a second.
struct TStereoMix {
    std::vector<float> Left;
    std::vector<float> Right;
};

/// The real mixer without a loudspeaker: time passes only in Render, which returns what would be heard.
class TLoopbackAudioDevice final : public TOpenAlDevice {
public:
    /// Throws when OpenAL offers no loopback device.
    TLoopbackAudioDevice();

    TStereoMix Render(float Seconds);
};
