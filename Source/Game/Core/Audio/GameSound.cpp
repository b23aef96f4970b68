#include "Game/Core/Audio/GameSound.h"

#include "Base/Numbers.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Archive/ArchiveLinks.h"

namespace Game {

TGameSound::TGameSound(std::unique_ptr<TAudioDevice> OpenDevice, TArchiveAccess& OwnArchives)
    : Device(std::move(OpenDevice)), Archives(OwnArchives)
{}

int TGameSound::LoadSample(const std::string& Path)
{
    if (!Ready())
        return NoSample;
    return IsArchiveLink(Path) ? LoadSampleFromArchive(Path) : LoadSampleFile(Path);
}

void TGameSound::FreeSamples()
{
    Samples.clear();
}

void TGameSound::PlaySample(int Index, float Frequency, float Volume, float Pan)
{
    if (IsIndexOf(Index, Samples))
        Samples[Index]->Play(Frequency, MasterVolume * EffectsVolume * Volume, Pan);
}

std::unique_ptr<TAudioStream> TGameSound::OpenStream(const TPath& FileName)
{
    return Ready() ? Device->OpenStream(FileName) : nullptr;
}

int TGameSound::LoadSampleFile(const TPath& FileName)
{
    return AddSample(FileName.filename().string(), ReadFile(FileName));
}

int TGameSound::LoadSampleFromArchive(const std::string& Link)
{
    return AddSample(ResolveLink(Archives.Folder, Link).RecordKey.value_or(Link), Archives.Read(Link));
}

int TGameSound::AddSample(const std::string& Name, const std::optional<TBytes>& FileBytes)
{
    std::unique_ptr<TAudioSample> Sample = FileBytes ? Device->LoadSample(Name, *FileBytes) : nullptr;
    if (!Sample)
        return NoSample;
    Samples.push_back(std::move(Sample));
    return CountOf(Samples) - 1;
}

} // namespace Game
