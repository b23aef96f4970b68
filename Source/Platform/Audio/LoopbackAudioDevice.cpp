#include "Platform/Audio/LoopbackAudioDevice.h"

#include "Platform/Audio/OpenAlContext.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int BlocksPerSecond = 100;
constexpr int FramesPerBlock = TOpenAlContext::MixRate / BlocksPerSecond;

std::unique_ptr<TOpenAlContext> OpenLoopbackContext()
{
    auto Context =
        TOpenAlContext::Create(alcLoopbackOpenDeviceSOFT(nullptr),
                               {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!Context)
        throw std::runtime_error("OpenAL has no loopback device");
    return Context;
}

} // namespace

TLoopbackAudioDevice::TLoopbackAudioDevice() : TOpenAlDevice(OpenLoopbackContext()) {}

TStereoMix TLoopbackAudioDevice::Render(float Seconds)
{
    TStereoMix Mix;
    std::array<std::array<float, 2>, FramesPerBlock> Block{};
    for (long Count = std::lround(Seconds * BlocksPerSecond); Count > 0; --Count) {
        AdvanceStreams(1.0f / BlocksPerSecond);
        alcRenderSamplesSOFT(Context->Device, Block.data(), FramesPerBlock);
        for (const auto& [Left, Right] : Block) {
            Mix.Left.push_back(Left);
            Mix.Right.push_back(Right);
        }
    }
    return Mix;
}
