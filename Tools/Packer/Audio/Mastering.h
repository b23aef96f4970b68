#pragma once

#include "Base/Bytes.h"

namespace Packer {

/// Every packed sound is stored at this rate, whichever it is played at.
inline constexpr int StoredRate = 44100;

/// Samples between -1 and 1, their channels interleaved.
struct TWave {
    std::vector<float> Samples;
    int Channels = 1;
    int Rate = StoredRate;
};

/// The highest sample, in decibels below full scale.
double PeakLevel(const TWave& Wave);

/// The mean power in decibels below full scale, without the deep bass, which the ear hardly counts.
double Loudness(const TWave& Wave);

void Amplify(TWave& Wave, double Decibels);

/// Cuts the end off where it stays below a level, and fades what is then last to nothing.
void TrimTail(TWave& Wave, double QuietLevel, double FadeSeconds);

/// Adds a room's echoes, and the time they need to die away. Amount is in per cent.
void Reverberate(TWave& Wave, double Amount);

/// An Ogg Vorbis file labelled with the stored rate; the same wave always gives the same bytes.
TBytes EncodeOgg(const TWave& Wave, int Quality);

/// From raw 32-bit floating-point samples.
std::vector<float> SamplesFromBytes(TByteView Bytes);

} // namespace Packer
