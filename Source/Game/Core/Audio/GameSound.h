#pragma once

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Files.h"

class TArchiveAccess;

namespace Game {

/// Owns the sound device, the loaded effects and the three volume factors.
class TGameSound {
public:
    static constexpr int NoSample = -1;

    /// Without a device nothing loads and nothing plays.
    TGameSound(std::unique_ptr<TAudioDevice> OpenDevice, TArchiveAccess& OwnArchives);

    bool Ready() const { return Device != nullptr; }

    /// From an archive link or a plain file. Returns the index to play it by, or NoSample.
    int LoadSample(const std::string& Path);
    /// Forgets every sample; indexes start at 0 again.
    void FreeSamples();

    /// Frequency is in stored frames a second (44100 is as recorded); Pan runs from -1 (left) to 1 (right).
    void PlaySample(int Index, float Frequency, float Volume, float Pan = 0);

    /// Null without a device, or when the file cannot be played. The stream must go before this object does.
    std::unique_ptr<TAudioStream> OpenStream(const TPath& FileName);

    float MasterVolume = 1;
    float EffectsVolume = 1;
    float MusicVolume = 1;

private:
    int LoadSampleFile(const TPath& FileName);
    int LoadSampleFromArchive(const std::string& Link);
    int AddSample(const std::string& Name, const std::optional<TBytes>& FileBytes);

    const std::unique_ptr<TAudioDevice> Device;
    TArchiveAccess& Archives;
    std::vector<std::unique_ptr<TAudioSample>> Samples;
};

} // namespace Game
