#pragma once

#include "Platform/Audio/AudioDevice.h"

#include <vector>

class TOpenAlContext;
class TOpenAlStream;

/// Samples and streams on an OpenAL context. A subclass decides how time passes for the streams.
class TOpenAlDevice : public TAudioDevice {
public:
    ~TOpenAlDevice() override;

    std::unique_ptr<TAudioSample> LoadSample(const std::string& Name, TByteView FileBytes) override;
    std::unique_ptr<TAudioStream> OpenStream(const std::filesystem::path& FileName) override;

protected:
    explicit TOpenAlDevice(std::unique_ptr<TOpenAlContext> OpenContext);

    /// May be called from any thread.
    void AdvanceStreams(float Seconds);

    const std::unique_ptr<TOpenAlContext> Context;

private:
    std::vector<TOpenAlStream*> Streams; ///< Guarded by the context.
};
