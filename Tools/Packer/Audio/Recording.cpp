#include "Packer/Audio/Recording.h"

#include "Base/Text.h"
#include "Packer/Audio/Mastering.h"
#include "Packer/Audio/RunTool.h"
#include "Packer/Audio/Synthesizer.h"

#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

namespace Packer {

namespace {

constexpr int SoundQuality = 6;
constexpr double SoundQuietLevel = -50;
constexpr double SoundFadeSeconds = 0.02;

/// Low enough for the effects to stand out, and for the loudest chord to stay clear of full scale.
constexpr double MusicLoudness = -24.5;
constexpr double MusicHighestPeak = -1;
constexpr int MusicQuality = 4;
constexpr double MusicTailDepth = 46;
constexpr double MusicFadeSeconds = 0.5;

void RefuseSilence(const TWave& Wave)
{
    if (!std::isfinite(PeakLevel(Wave)))
        throw std::runtime_error("it is silent");
}

void ConvertToMidi(TByteView AbcText, const TPath& MidiFile)
{
    // A bar of the wrong length is only worth a warning to abc2midi, and even errors leave its exit code at 0.
    const TBytes Log = RunTool("abc2midi", {"-", "-o", MidiFile}, AbcText);
    for (const std::string_view Line : Split(AsText(Log), '\n'))
        if (Line.starts_with("Error") || Line.starts_with("Warning"))
            throw std::runtime_error(std::string(Line));
    if (!FileExists(MidiFile))
        throw std::runtime_error("there is no tune in it");
}

TWave Perform(const TPath& MidiFile, const TPath& SoundFont)
{
    if (!FileExists(SoundFont))
        throw std::runtime_error("the sound font " + SoundFont.string() + " is missing; Tools/setup installs it");

    // An empty command file keeps the user's own FluidSynth settings out of the recording.
    // clang-format off
    const TBytes Raw = RunTool("fluidsynth", {
        "--no-midi-in", "--no-shell", "--quiet", "--load-config=/dev/null",
        "--sample-rate=" + std::to_string(StoredRate), "--audio-bufsize=8192", "--chorus=0",
        "-o", "synth.dynamic-sample-loading=1",
        "-o", "synth.reverb.room-size=0.75", "-o", "synth.reverb.damp=0.35",
        "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.75",
        "--audio-file-type=raw", "--audio-file-format=float", "--fast-render=-",
        SoundFont, MidiFile});
    // clang-format on
    return {.Samples = SamplesFromBytes(Raw), .Channels = 2};
}

} // namespace

TBytes RecordSound(TByteView ScoreText)
{
    const TSoundScore Score = ParseSoundScore(ScoreText);
    TWave Wave{.Samples = Synthesize(Score), .Rate = Score.Rate};
    RefuseSilence(Wave);

    if (Score.Reverb > 0)
        Reverberate(Wave, Score.Reverb);
    Amplify(Wave, Score.Peak - PeakLevel(Wave));
    TrimTail(Wave, SoundQuietLevel, SoundFadeSeconds);
    return EncodeOgg(Wave, SoundQuality);
}

TBytes RecordMusic(TByteView AbcText, const TPath& SoundFont)
{
    const QTemporaryDir Folder;
    if (!Folder.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    const TPath MidiFile = TPath(Folder.path().toStdString()) / "Tune.mid";
    ConvertToMidi(AbcText, MidiFile);

    TWave Wave = Perform(MidiFile, SoundFont);
    RefuseSilence(Wave);

    // FluidSynth runs on in silence for a while, which must not count towards the loudness.
    TrimTail(Wave, PeakLevel(Wave) - MusicTailDepth, MusicFadeSeconds);
    Amplify(Wave, MusicLoudness - Loudness(Wave));
    if (PeakLevel(Wave) > MusicHighestPeak)
        throw std::runtime_error("its loudest moment would clip at the loudness of the other pieces");
    return EncodeOgg(Wave, MusicQuality);
}

} // namespace Packer
