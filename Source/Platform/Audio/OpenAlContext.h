#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <mutex>
#include <vector>

/// An OpenAL output with its context. It is never made current for the whole process, so that several
/// can be open at once: every use takes a turn with Enter.
class TOpenAlContext {
public:
    static constexpr int MixRate = 44100;

    /// Takes over the device; null when that is null or cannot mix.
    static std::unique_ptr<TOpenAlContext> Create(ALCdevice* Device, std::vector<ALCint> Attributes = {});
    ~TOpenAlContext();

    /// Directs this thread's OpenAL calls here, and keeps other threads out while the lock lives.
    [[nodiscard]] std::unique_lock<std::mutex> Enter();

    ALCdevice* const Device;

private:
    TOpenAlContext(ALCdevice* OpenDevice, ALCcontext* OpenContext) : Device(OpenDevice), Context(OpenContext) {}

    ALCcontext* const Context;
    std::mutex Mutex;
};

/// An integer property of a source, such as AL_SOURCE_STATE.
ALint SourceProperty(ALuint Source, ALenum Property);

/// Replaces a buffer's content with samples in one of the floating-point formats.
void FillBuffer(ALuint Buffer, ALenum Format, const std::vector<float>& Samples, int SampleRate);
