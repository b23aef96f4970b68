#include "Platform/Audio/OpenAlSample.h"

#include <algorithm>
#include <cmath>

namespace {

/// OpenAL knows places, not pans: a pan is a place on the half circle in front of the listener.
void SetPan(ALuint Source, float Pan)
{
    Pan = std::clamp(Pan, -1.0f, 1.0f);
    alSource3f(Source, AL_POSITION, Pan, 0, -std::sqrt(1 - Pan * Pan));
}

/// The default, linear resampling is audibly rough on sounds played at half their rate.
void UseCubicResampler(ALuint Source)
{
    for (int Index = 0; Index < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++Index)
        if (std::string_view(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, Index)).starts_with("Cubic"))
            alSourcei(Source, AL_SOURCE_RESAMPLER_SOFT, Index);
}

} // namespace

TOpenAlSample::TOpenAlSample(TOpenAlContext& OwnContext, const std::vector<float>& Samples, int StoredRate)
    : Context(OwnContext), SampleRate(StoredRate), Voices(MaxVoices)
{
    const auto Turn = Context.Enter();
    alGenBuffers(1, &Buffer);
    FillBuffer(Buffer, AL_FORMAT_MONO_FLOAT32, Samples, SampleRate);
    for (TVoice& Voice : Voices) {
        alGenSources(1, &Voice.Source);
        alSourcei(Voice.Source, AL_BUFFER, static_cast<ALint>(Buffer));
        UseCubicResampler(Voice.Source);
    }
}

TOpenAlSample::~TOpenAlSample()
{
    const auto Turn = Context.Enter();
    for (const TVoice& Voice : Voices)
        alDeleteSources(1, &Voice.Source);
    alDeleteBuffers(1, &Buffer);
}

void TOpenAlSample::Play(float Frequency, float Volume, float Pan)
{
    const auto Turn = Context.Enter();
    const ALuint Source = TakeVoice().Source;
    Voices.push_back({Source, Volume});

    alSourceStop(Source);
    alSourcef(Source, AL_PITCH, Frequency / static_cast<float>(SampleRate));
    alSourcef(Source, AL_GAIN, Volume);
    SetPan(Source, Pan);
    alSourcePlay(Source);
}

TOpenAlSample::TVoice TOpenAlSample::TakeVoice()
{
    // Of equally loud voices this picks the oldest, which has decayed the most.
    const auto Quietest = std::ranges::min_element(Voices, {}, [](const TVoice& Voice) {
        return SourceProperty(Voice.Source, AL_SOURCE_STATE) == AL_PLAYING ? Voice.Volume : -1.0f;
    });
    const TVoice Voice = *Quietest;
    Voices.erase(Quietest);
    return Voice;
}
