#pragma once

#include "Base/Bytes.h"

#include <filesystem>
#include <memory>
#include <string>

/// A short sound held in memory, which can sound several times at once.
class TAudioSample {
public:
    static constexpr int MaxVoices = 5;

    virtual ~TAudioSample() = default;

    /// Starts one more voice, in place of the quietest when all are busy. Frequency is the number of
    /// stored frames played each second; Pan runs from -1 (left) to 1 (right).
    virtual void Play(float Frequency, float Volume, float Pan) = 0;
};

/// A long sound that is decoded while it plays. Destroying it stops it.
class TAudioStream {
public:
    virtual ~TAudioStream() = default;

    /// Plays the stream once, from its start.
    virtual void Play() = 0;
    virtual bool IsPlaying() const = 0;

    virtual float Volume() const = 0;
    /// Takes effect at once and ends a slide.
    virtual void SetVolume(float Volume) = 0;
    /// Moves the volume evenly until it is exactly Target.
    virtual void SlideVolume(float Target, float Seconds) = 0;
};

/// An open sound output. It must outlive the samples and streams it hands out.
class TAudioDevice {
public:
    virtual ~TAudioDevice() = default;

    /// Null when the bytes are no sound file. Name only labels the sample, for devices that keep a log.
    virtual std::unique_ptr<TAudioSample> LoadSample(const std::string& Name, TByteView FileBytes) = 0;
    /// Null when the file is missing or no sound file.
    virtual std::unique_ptr<TAudioStream> OpenStream(const std::filesystem::path& FileName) = 0;
};

/// The host's default output, with a thread that keeps its streams fed. Null when there is none.
std::unique_ptr<TAudioDevice> OpenDefaultAudioDevice();
