#include "Platform/Audio/OpenAlContext.h"

std::unique_ptr<TOpenAlContext> TOpenAlContext::Create(ALCdevice* Device, std::vector<ALCint> Attributes)
{
    if (!Device)
        return nullptr;

    // Headphone filtering would colour sounds that are only meant to be panned.
    Attributes.insert(Attributes.end(), {ALC_FREQUENCY, MixRate, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* Context = alcCreateContext(Device, Attributes.data());
    if (!Context) {
        alcCloseDevice(Device);
        return nullptr;
    }
    return std::unique_ptr<TOpenAlContext>(new TOpenAlContext(Device, Context));
}

TOpenAlContext::~TOpenAlContext()
{
    alcSetThreadContext(nullptr);
    alcDestroyContext(Context);
    alcCloseDevice(Device);
}

std::unique_lock<std::mutex> TOpenAlContext::Enter()
{
    std::unique_lock Lock(Mutex);
    alcSetThreadContext(Context);
    return Lock;
}

ALint SourceProperty(ALuint Source, ALenum Property)
{
    ALint Value = 0;
    alGetSourcei(Source, Property, &Value);
    return Value;
}

void FillBuffer(ALuint Buffer, ALenum Format, const std::vector<float>& Samples, int SampleRate)
{
    alBufferData(Buffer, Format, Samples.data(), static_cast<ALsizei>(Samples.size() * sizeof(float)), SampleRate);
}
