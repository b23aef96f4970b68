#pragma once

#include "Base/Bytes.h"

inline constexpr float ToneAmplitude = 0.1f;

/// A WAV file of a sine tone, the same on every channel.
TBytes ToneFile(float Pitch, float Seconds, int SampleRate = 44100, int Channels = 1);

/// How strongly a pitch sounds in samples taken 44100 times a second: the amplitude of its sine.
float AmplitudeOf(std::span<const float> Samples, float Pitch);
