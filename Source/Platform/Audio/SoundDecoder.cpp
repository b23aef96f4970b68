#include "Platform/Audio/SoundDecoder.h"

#include <algorithm>
#include <cstring>
#include <numeric>

TSoundDecoder::TSoundDecoder(const std::filesystem::path& FileName)
{
    File.reset(sf_open(FileName.c_str(), SFM_READ, &Info));
}

TSoundDecoder::TSoundDecoder(TByteView FileBytes) : Memory{FileBytes}
{
    SF_VIRTUAL_IO Access{MemoryLength, MemorySeek, MemoryRead, nullptr, MemoryTell};
    File.reset(sf_open_virtual(&Access, SFM_READ, &Info, &Memory));
}

std::vector<float> TSoundDecoder::Read(std::size_t MaxFrames)
{
    if (!IsOpen())
        return {};
    std::vector<float> Samples(MaxFrames * Channels());
    const sf_count_t Frames = sf_readf_float(File.get(), Samples.data(), static_cast<sf_count_t>(MaxFrames));
    Samples.resize(std::max<sf_count_t>(Frames, 0) * Channels());
    return Samples;
}

std::vector<float> TSoundDecoder::ReadStereo(std::size_t MaxFrames)
{
    const std::vector<float> Samples = Read(MaxFrames);
    const int RightChannel = Channels() > 1 ? 1 : 0;
    std::vector<float> Stereo;
    Stereo.reserve(2 * MaxFrames);
    for (std::size_t Frame = 0; Frame < Samples.size(); Frame += Channels()) {
        Stereo.push_back(Samples[Frame]);
        Stereo.push_back(Samples[Frame + RightChannel]);
    }
    return Stereo;
}

std::vector<float> TSoundDecoder::ReadAllAsMono()
{
    // Piece by piece, because the length that a damaged file claims cannot be trusted.
    constexpr std::size_t FramesPerPiece = 4096;
    std::vector<float> Mono;
    for (auto Piece = Read(FramesPerPiece); !Piece.empty(); Piece = Read(FramesPerPiece))
        for (auto Frame = Piece.begin(); Frame != Piece.end(); Frame += Channels())
            Mono.push_back(std::accumulate(Frame, Frame + Channels(), 0.0f) / static_cast<float>(Channels()));
    return Mono;
}

void TSoundDecoder::Rewind()
{
    if (IsOpen())
        sf_seek(File.get(), 0, SEEK_SET);
}

sf_count_t TSoundDecoder::MemoryLength(void* Memory)
{
    return std::ssize(static_cast<TMemoryFile*>(Memory)->Bytes);
}

sf_count_t TSoundDecoder::MemorySeek(sf_count_t Offset, int Whence, void* Memory)
{
    TMemoryFile& File = *static_cast<TMemoryFile*>(Memory);
    const sf_count_t Length = MemoryLength(Memory);
    const sf_count_t Origin = Whence == SEEK_SET ? 0 : Whence == SEEK_CUR ? File.Position : Length;
    File.Position = Origin + std::clamp(Offset, -Origin, Length - Origin);
    return File.Position;
}

sf_count_t TSoundDecoder::MemoryRead(void* Target, sf_count_t Count, void* Memory)
{
    TMemoryFile& File = *static_cast<TMemoryFile*>(Memory);
    Count = std::min(Count, MemoryLength(Memory) - File.Position);
    if (Count <= 0)
        return 0;
    std::memcpy(Target, File.Bytes.data() + File.Position, Count);
    File.Position += Count;
    return Count;
}

sf_count_t TSoundDecoder::MemoryTell(void* Memory)
{
    return static_cast<TMemoryFile*>(Memory)->Position;
}
