#include "Support/RecordingAudio.h"

#include "Platform/Files.h"

namespace {

class TRecordedSample final : public TAudioSample {
public:
    TRecordedSample(TRecordingAudioDevice& OwnDevice, std::string OwnName) : Device(OwnDevice), Name(std::move(OwnName))
    {}

    void Play(float Frequency, float Volume, float Pan) override
    {
        Device.PlayedSamples.push_back({Name, Frequency, Volume, Pan});
    }

private:
    TRecordingAudioDevice& Device;
    const std::string Name;
};

class TRecordedStream final : public TAudioStream {
public:
    TRecordedStream(TRecordingAudioDevice& OwnDevice, const std::string& Name) : Device(OwnDevice)
    {
        State->Name = Name;
    }
    ~TRecordedStream() override { State->Playing = false; }

    void Play() override
    {
        State->Playing = true;
        Device.PlayedStreams.push_back(State);
    }

    bool IsPlaying() const override { return State->Playing; }
    float Volume() const override { return State->Volume; }
    void SetVolume(float Volume) override { State->Volume = Volume; }
    void SlideVolume(float Target, float /*Seconds*/) override { State->Volume = Target; }

private:
    using TState = TRecordingAudioDevice::TStreamState;

    TRecordingAudioDevice& Device;
    const std::shared_ptr<TState> State = std::make_shared<TState>();
};

} // namespace

std::unique_ptr<TAudioSample> TRecordingAudioDevice::LoadSample(const std::string& Name, TByteView /*FileBytes*/)
{
    return std::make_unique<TRecordedSample>(*this, Name);
}

std::unique_ptr<TAudioStream> TRecordingAudioDevice::OpenStream(const TPath& FileName)
{
    if (!FileExists(FileName))
        return nullptr;
    return std::make_unique<TRecordedStream>(*this, FileName.filename().string());
}
