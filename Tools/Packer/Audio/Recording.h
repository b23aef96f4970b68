#pragma once

#include "Platform/Files.h"

namespace Packer {

// Both turn a source's text into an Ogg file, and throw with the reason when they cannot.

/// A sound effect from its score.
TBytes RecordSound(TByteView ScoreText);

/// A piece of music from ABC notation, played on the General MIDI instruments of a sound font.
TBytes RecordMusic(TByteView AbcText, const TPath& SoundFont);

} // namespace Packer
