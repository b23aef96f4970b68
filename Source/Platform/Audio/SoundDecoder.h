#pragma once

#include "Base/Bytes.h"

#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <vector>

/// Reads an Ogg, MP3, WAV or AIFF file piece by piece, as samples between -1 and 1.
class TSoundDecoder {
public:
    explicit TSoundDecoder(const std::filesystem::path& FileName);
    /// The bytes must outlive the decoder.
    explicit TSoundDecoder(TByteView FileBytes);
    TSoundDecoder(const TSoundDecoder&) = delete;
    TSoundDecoder& operator=(const TSoundDecoder&) = delete;

    bool IsOpen() const { return File != nullptr; }
    int SampleRate() const { return Info.samplerate; }
    int Channels() const { return Info.channels; }

    /// The next frames with their channels interleaved; fewer near the end and none after it.
    std::vector<float> Read(std::size_t MaxFrames);
    /// Like Read, but always two channels: a single one is doubled, and of more the front pair is kept.
    std::vector<float> ReadStereo(std::size_t MaxFrames);
    /// All that remains, with the channels averaged.
    std::vector<float> ReadAllAsMono();
    void Rewind();

private:
    struct TMemoryFile {
        TByteView Bytes;
        sf_count_t Position = 0;
    };

    static sf_count_t MemoryLength(void* Memory);
    static sf_count_t MemorySeek(sf_count_t Offset, int Whence, void* Memory);
    static sf_count_t MemoryRead(void* Target, sf_count_t Count, void* Memory);
    static sf_count_t MemoryTell(void* Memory);

    TMemoryFile Memory;
    SF_INFO Info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> File{nullptr, sf_close};
};
