#include "Platform/Audio/OpenAlDevice.h"

#include "Platform/Audio/OpenAlSample.h"
#include "Platform/Audio/OpenAlStream.h"

TOpenAlDevice::TOpenAlDevice(std::unique_ptr<TOpenAlContext> OpenContext) : Context(std::move(OpenContext)) {}

TOpenAlDevice::~TOpenAlDevice() = default;

std::unique_ptr<TAudioSample> TOpenAlDevice::LoadSample(const std::string& /*Name*/, TByteView FileBytes)
{
    // OpenAL only pans mono sounds.
    TSoundDecoder Decoder(FileBytes);
    const std::vector<float> Samples = Decoder.ReadAllAsMono();
    if (Samples.empty())
        return nullptr;
    return std::make_unique<TOpenAlSample>(*Context, Samples, Decoder.SampleRate());
}

std::unique_ptr<TAudioStream> TOpenAlDevice::OpenStream(const std::filesystem::path& FileName)
{
    auto Decoder = std::make_unique<TSoundDecoder>(FileName);
    if (!Decoder->IsOpen())
        return nullptr;
    return std::make_unique<TOpenAlStream>(*Context, Streams, std::move(Decoder));
}

void TOpenAlDevice::AdvanceStreams(float Seconds)
{
    const auto Turn = Context->Enter();
    for (TOpenAlStream* Stream : Streams)
        Stream->Advance(Seconds);
}
