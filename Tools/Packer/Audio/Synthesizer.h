#pragma once

#include "Packer/Audio/SoundScore.h"

namespace Packer {

/// The notes of a score, without reverberation, as mono samples at the score's rate and at no particular level.
std::vector<float> Synthesize(const TSoundScore& Score);

} // namespace Packer
