#pragma once

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/OpenAlContext.h"

/// One mono buffer and the sources that play it.
class TOpenAlSample final : public TAudioSample {
public:
    TOpenAlSample(TOpenAlContext& OwnContext, const std::vector<float>& Samples, int StoredRate);
    ~TOpenAlSample() override;

    void Play(float Frequency, float Volume, float Pan) override;

private:
    struct TVoice {
        ALuint Source = 0;
        float Volume = 0;
    };

    TVoice TakeVoice();

    TOpenAlContext& Context;
    const int SampleRate;
    ALuint Buffer = 0;
    std::vector<TVoice> Voices; ///< The one started longest ago comes first.
};
