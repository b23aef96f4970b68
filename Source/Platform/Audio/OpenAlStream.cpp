#include "Platform/Audio/OpenAlStream.h"

#include <cmath>

TOpenAlStream::TOpenAlStream(TOpenAlContext& OwnContext, std::vector<TOpenAlStream*>& DeviceStreams,
                             std::unique_ptr<TSoundDecoder> OpenDecoder)
    : Context(OwnContext), Streams(DeviceStreams), Decoder(std::move(OpenDecoder))
{
    const auto Turn = Context.Enter();
    alGenSources(1, &Source);
    alSourcei(Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(BufferCount, Buffers.data());
    Streams.push_back(this);
}

TOpenAlStream::~TOpenAlStream()
{
    const auto Turn = Context.Enter();
    std::erase(Streams, this);
    alDeleteSources(1, &Source);
    alDeleteBuffers(BufferCount, Buffers.data());
}

void TOpenAlStream::Play()
{
    // The first buffers are left to Advance, so that the caller's thread never decodes.
    const auto Turn = Context.Enter();
    alSourceRewind(Source);
    alSourcei(Source, AL_BUFFER, AL_NONE);
    IdleBuffers.assign(Buffers.begin(), Buffers.end());
    Decoder->Rewind();
    Playing = true;
}

bool TOpenAlStream::IsPlaying() const
{
    const auto Turn = Context.Enter();
    return Playing;
}

float TOpenAlStream::Volume() const
{
    const auto Turn = Context.Enter();
    return CurrentVolume;
}

void TOpenAlStream::SetVolume(float Volume)
{
    const auto Turn = Context.Enter();
    Slide.reset();
    ApplyVolume(Volume);
}

void TOpenAlStream::SlideVolume(float Target, float Seconds)
{
    const auto Turn = Context.Enter();
    Slide = TSlide{Target, Seconds};
}

void TOpenAlStream::Advance(float Seconds)
{
    if (Slide)
        AdvanceSlide(Seconds);
    if (Playing)
        Feed();
}

void TOpenAlStream::ApplyVolume(float Volume)
{
    CurrentVolume = Volume;
    alSourcef(Source, AL_GAIN, Volume);
}

void TOpenAlStream::AdvanceSlide(float Seconds)
{
    if (Seconds >= Slide->SecondsLeft) {
        ApplyVolume(Slide->Target);
        Slide.reset();
        return;
    }
    ApplyVolume(std::lerp(CurrentVolume, Slide->Target, Seconds / Slide->SecondsLeft));
    Slide->SecondsLeft -= Seconds;
}

void TOpenAlStream::ReclaimBuffers()
{
    for (int Count = SourceProperty(Source, AL_BUFFERS_PROCESSED); Count > 0; --Count)
        alSourceUnqueueBuffers(Source, 1, &IdleBuffers.emplace_back());
}

void TOpenAlStream::Feed()
{
    // Asked first: a source that ran dry only after its buffers were reclaimed would repeat some on restart.
    const bool Stalled = SourceProperty(Source, AL_SOURCE_STATE) != AL_PLAYING;
    ReclaimBuffers();

    while (!IdleBuffers.empty()) {
        const std::vector<float> Samples = Decoder->ReadStereo(FramesPerBuffer);
        if (Samples.empty())
            break;
        FillBuffer(IdleBuffers.back(), AL_FORMAT_STEREO_FLOAT32, Samples, Decoder->SampleRate());
        alSourceQueueBuffers(Source, 1, &IdleBuffers.back());
        IdleBuffers.pop_back();
    }

    if (IdleBuffers.size() == Buffers.size())
        Playing = false;
    else if (Stalled)
        alSourcePlay(Source);
}
