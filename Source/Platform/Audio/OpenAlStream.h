#pragma once

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/OpenAlContext.h"
#include "Platform/Audio/SoundDecoder.h"

#include <array>
#include <optional>

/// A source fed from a decoder through a short queue of buffers. It is on its device's list of streams
/// for as long as it lives.
class TOpenAlStream final : public TAudioStream {
public:
    TOpenAlStream(TOpenAlContext& OwnContext, std::vector<TOpenAlStream*>& DeviceStreams,
                  std::unique_ptr<TSoundDecoder> OpenDecoder);
    ~TOpenAlStream() override;

    void Play() override;
    bool IsPlaying() const override;
    float Volume() const override;
    void SetVolume(float Volume) override;
    void SlideVolume(float Target, float Seconds) override;

    /// Tops up the queue and moves a slide on. The caller has entered the context.
    void Advance(float Seconds);

private:
    struct TSlide {
        float Target;
        float SecondsLeft;
    };

    /// Together three quarters of a second, which is how late the feeding thread may be.
    static constexpr int BufferCount = 8;
    static constexpr std::size_t FramesPerBuffer = 4096;

    void ApplyVolume(float Volume);
    void AdvanceSlide(float Seconds);
    void ReclaimBuffers();
    void Feed();

    TOpenAlContext& Context;
    std::vector<TOpenAlStream*>& Streams;
    std::unique_ptr<TSoundDecoder> Decoder;
    ALuint Source = 0;
    std::array<ALuint, BufferCount> Buffers{};
    std::vector<ALuint> IdleBuffers;
    bool Playing = false;
    float CurrentVolume = 1;
    std::optional<TSlide> Slide;
};
