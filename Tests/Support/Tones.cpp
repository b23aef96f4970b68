#include "Support/Tones.h"

#include "Base/Numbers.h"

#include <complex>

TBytes ToneFile(float Pitch, float Seconds, int SampleRate, int Channels)
{
    TBytes File;
    const auto PutTag = [&](std::string_view Tag) { File.insert(File.end(), Tag.begin(), Tag.end()); };
    const auto Put = [&](int Value, int Size) {
        for (int Byte = 0; Byte < Size; ++Byte)
            File.push_back(static_cast<std::uint8_t>(Value >> 8 * Byte));
    };

    const int Frames = Round(Seconds * static_cast<double>(SampleRate));
    const int FrameSize = 2 * Channels;
    PutTag("RIFF");
    Put(36 + Frames * FrameSize, 4);
    PutTag("WAVEfmt ");
    Put(16, 4);
    Put(1, 2);
    Put(Channels, 2);
    Put(SampleRate, 4);
    Put(SampleRate * FrameSize, 4);
    Put(FrameSize, 2);
    Put(16, 2);
    PutTag("data");
    Put(Frames * FrameSize, 4);
    for (int Frame = 0; Frame < Frames; ++Frame)
        for (int Channel = 0; Channel < Channels; ++Channel)
            Put(Round(32768 * ToneAmplitude * std::sin(2.0 * Pi * Pitch * Frame / SampleRate)), 2);
    return File;
}

float AmplitudeOf(std::span<const float> Samples, float Pitch)
{
    std::complex<double> Sum;
    for (int Frame = 0; Frame < CountOf(Samples); ++Frame)
        Sum += static_cast<double>(Samples[Frame]) * std::polar(1.0, 2.0 * Pi * Pitch * Frame / 44100);
    return Ratio(2 * std::abs(Sum), CountOf(Samples));
}
