#pragma once

#include "Base/Bytes.h"
#include "Packer/Audio/Instruments.h"

namespace Packer {

/// One sounding of an instrument. Times are in seconds.
struct TNote {
    const TInstrument* Instrument = nullptr;
    double Start = 0;
    double Pitch = 0; ///< In hertz.
    double Glide = 0; ///< Semitones by which the pitch has moved at the end.
    double Attack = 0;
    double Hold = 0;
    double Decay = 0;
    double Level = 0;
    double Width = 0; ///< Of a band of noise, as a fraction of its pitch.

    double Duration() const { return Attack + Hold + Decay; }
};

/// A sound effect as it is meant to be heard. Content/Sounds/README.md describes its text.
struct TSoundScore {
    int Rate = 0;      ///< The frequency at which the game plays the sound.
    double Reverb = 0; ///< Per cent.
    double Peak = 0;   ///< In decibels below full scale.
    std::vector<TNote> Notes;
};

/// Throws with the reason when the text is faulty.
TSoundScore ParseSoundScore(TByteView Text);

} // namespace Packer
