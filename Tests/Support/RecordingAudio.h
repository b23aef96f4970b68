#pragma once

#include "Platform/Audio/AudioDevice.h"

/// A sound device that plays nothing and writes down what it is asked to play.
class TRecordingAudioDevice final : public TAudioDevice {
public:
    struct TPlayedSample {
        std::string Name;
        float Frequency;
        float Volume;
        float Pan;
    };

    /// A stream plays until a test clears Playing. A slide arrives at once.
    struct TStreamState {
        std::string Name; ///< The file's name without its folder.
        float Volume = 1;
        bool Playing = false;
    };

    /// Takes any bytes.
    std::unique_ptr<TAudioSample> LoadSample(const std::string& Name, TByteView FileBytes) override;
    /// Takes any file that exists.
    std::unique_ptr<TAudioStream> OpenStream(const std::filesystem::path& FileName) override;

    std::vector<TPlayedSample> PlayedSamples;
    /// In the order in which they were started.
    std::vector<std::shared_ptr<TStreamState>> PlayedStreams;
};
