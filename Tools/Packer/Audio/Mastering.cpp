#include "Packer/Audio/Mastering.h"

#include "Base/Numbers.h"
#include "Packer/Audio/RunTool.h"

#include <fmt/format.h>

#include <cstring>

namespace Packer {

namespace {

float FromDecibels(double Decibels)
{
    return static_cast<float>(std::pow(10, Decibels / 20));
}

/// `Output` is the rest of SoX's command line: the output's format, "-" and any effects.
TBytes RunSox(const TWave& Wave, int Rate, const std::vector<std::string>& Output)
{
    // -R fixes the random numbers, among them the serial number of an Ogg stream.
    std::vector<std::string> Arguments{
        "-R", "-t", "f32", "-r", std::to_string(Rate), "-c", std::to_string(Wave.Channels), "-"};
    Arguments.insert(Arguments.end(), Output.begin(), Output.end());
    const auto* Bytes = reinterpret_cast<const std::uint8_t*>(Wave.Samples.data());
    return RunTool("sox", Arguments, {Bytes, Wave.Samples.size() * sizeof(float)});
}

} // namespace

double PeakLevel(const TWave& Wave)
{
    float Peak = 0;
    for (const float Sample : Wave.Samples)
        Peak = std::max(Peak, std::abs(Sample));
    return 20 * std::log10(Peak);
}

double Loudness(const TWave& Wave)
{
    constexpr double BassLimit = 100;
    const double Follow = 2 * Pi * BassLimit / Wave.Rate;
    double Energy = 0;
    for (int Channel = 0; Channel < Wave.Channels; ++Channel) {
        double Bass = 0;
        for (int Index = Channel; Index < CountOf(Wave.Samples); Index += Wave.Channels) {
            const double Rest = Wave.Samples[Index] - Bass;
            Bass += Follow * Rest;
            Energy += Rest * Rest;
        }
    }
    return 10 * std::log10(Ratio(Energy, CountOf(Wave.Samples)));
}

void Amplify(TWave& Wave, double Decibels)
{
    const float Factor = FromDecibels(Decibels);
    for (float& Sample : Wave.Samples)
        Sample *= Factor;
}

void TrimTail(TWave& Wave, double QuietLevel, double FadeSeconds)
{
    const float Quiet = FromDecibels(QuietLevel);
    while (!Wave.Samples.empty() && std::abs(Wave.Samples.back()) < Quiet)
        Wave.Samples.pop_back();
    Wave.Samples.resize(Wave.Samples.size() / Wave.Channels * Wave.Channels);

    const int FadeLength = std::min(Round(FadeSeconds * Wave.Rate) * Wave.Channels, CountOf(Wave.Samples));
    for (int FromEnd = 0; FromEnd < FadeLength; ++FromEnd)
        Wave.Samples.rbegin()[FromEnd] *= Ratio(FromEnd, FadeLength);
}

void Reverberate(TWave& Wave, double Amount)
{
    // SoX clips at full scale, and the echoes add up.
    constexpr double Headroom = 18;
    Amplify(Wave, -Headroom - PeakLevel(Wave));

    // After the amount: damping, room size and stereo depth in per cent, delay in ms, gain of the echoes in dB.
    Wave.Samples = SamplesFromBytes(
        RunSox(Wave, Wave.Rate,
               {"-t", "f32", "-", "pad", "0", "2", "reverb", fmt::to_string(Amount), "50", "80", "0", "10", "-3"}));
}

TBytes EncodeOgg(const TWave& Wave, int Quality)
{
    return RunSox(Wave, StoredRate, {"-t", "ogg", "-C", std::to_string(Quality), "--comment", "Miravel Tides", "-"});
}

std::vector<float> SamplesFromBytes(TByteView Bytes)
{
    std::vector<float> Samples(Bytes.size() / sizeof(float));
    if (!Samples.empty())
        std::memcpy(Samples.data(), Bytes.data(), Samples.size() * sizeof(float));
    return Samples;
}

} // namespace Packer
