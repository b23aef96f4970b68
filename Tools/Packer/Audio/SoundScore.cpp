#include "Packer/Audio/SoundScore.h"

#include "Base/Lists.h"
#include "Base/Random.h"
#include "Base/Text.h"
#include "Shared/Text/XmlTree.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Packer {

namespace {

constexpr double LongestTime = 10;

void CheckAttributes(const TXmlNode& Element, std::initializer_list<std::string_view> Known)
{
    for (const TXmlNode::TAttribute& Attribute : Element.Attributes)
        if (!Contains(Known, Attribute.Name))
            throw std::runtime_error(fmt::format("<{}> has no attribute \"{}\"", Element.Name, Attribute.Name));
}

double ReadNumber(const TXmlNode& Element, std::string_view Name, double Default, double Lowest, double Highest)
{
    const std::string Text = Element.Text(Name);
    const std::optional<double> Value = Text.empty() ? Default : ParseFloat(Text);
    if (!Value || *Value < Lowest || *Value > Highest)
        throw std::runtime_error(
            fmt::format("\"{}\" of <{}> must be a number from {} to {}", Name, Element.Name, Lowest, Highest));
    return *Value;
}

/// Hertz from a number or from a name such as "A4", "F#5" or "Bb3".
double ParsePitch(std::string_view Text)
{
    if (const std::optional<double> Hertz = ParseFloat(Text); Hertz && *Hertz > 0)
        return *Hertz;

    constexpr std::string_view Keyboard = "C.D.EF.G.A.B";
    if (Text.size() >= 2 && Text[0] != '.' && Contains(Keyboard, Text[0])) {
        const int Accidental = Text[1] == '#' ? 1 : Text[1] == 'b' ? -1 : 0;
        if (const std::optional<int> Octave = ParseInt(Text.substr(Accidental == 0 ? 1 : 2))) {
            const int Semitones = IndexOf(Keyboard, Text[0]) + Accidental - IndexOf(Keyboard, 'A');
            return 440 * std::exp2(*Octave - 4 + Semitones / 12.0);
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" is no pitch", Text));
}

/// What all the notes of an element have in common.
TNote ReadPattern(const TXmlNode& Element)
{
    const TInstrument* Instrument = FindInstrument(Element.Name);
    if (!Instrument)
        throw std::runtime_error(fmt::format("<{}> is no instrument", Element.Name));
    return {.Instrument = Instrument,
            .Start = ReadNumber(Element, "at", 0, 0, LongestTime),
            .Glide = ReadNumber(Element, "glide", 0, -48, 48),
            .Attack = ReadNumber(Element, "attack", 0.002, 0.001, LongestTime),
            .Hold = ReadNumber(Element, "hold", 0, 0, LongestTime),
            .Decay = ReadNumber(Element, "length", 1, 0.01, LongestTime),
            .Level = ReadNumber(Element, "level", 1, 0.001, 10),
            .Width = ReadNumber(Element, "width", 1, 0.01, 2)};
}

void AddNotes(const TXmlNode& Element, TRandom& Random, std::vector<TNote>& Notes)
{
    CheckAttributes(Element,
                    {"at", "notes", "step", "count", "scatter", "glide", "attack", "hold", "length", "level", "width"});
    const TNote Pattern = ReadPattern(Element);
    const auto Add = [&](double Pitch, double Delay, double Level) {
        TNote& Note = Notes.emplace_back(Pattern);
        Note.Pitch = Pitch;
        Note.Start += Delay;
        Note.Level *= Level;
    };

    const std::string Names = Element.Text("notes");
    std::vector<double> Pitches;
    std::ranges::transform(Split(Names, ' '), std::back_inserter(Pitches), ParsePitch);

    const double Step = ReadNumber(Element, "step", 0, 0, LongestTime);
    const double Scatter = ReadNumber(Element, "scatter", 0, 0, LongestTime);
    const int Count = Round(ReadNumber(Element, "count", 0, 0, 100));
    for (int Index = 0; Count == 0 && Index < CountOf(Pitches); ++Index)
        Add(Pitches[Index], Index * Step, 1);

    constexpr float LastScatteredLevel = 0.2f;
    for (int Index = 0; Index < Count; ++Index) {
        const float Progress = Ratio(Index + static_cast<double>(Random()), Count);
        Add(Random.Pick(Pitches), Progress * Scatter, Lerp(1.0f, LastScatteredLevel, Progress));
    }
}

} // namespace

TSoundScore ParseSoundScore(TByteView Text)
{
    const std::optional<TXmlNode> Root = ParseXml(Text);
    if (!Root || Root->Name != "sound" || Root->Children.empty())
        throw std::runtime_error("expected a well-formed <sound> element with notes in it");
    CheckAttributes(*Root, {"rate", "reverb", "peak"});

    TSoundScore Score{.Rate = Round(ReadNumber(*Root, "rate", 44100, 8000, 96000)),
                      .Reverb = ReadNumber(*Root, "reverb", 0, 0, 100),
                      .Peak = ReadNumber(*Root, "peak", -3, -24, -1)};
    TRandom Random(1);
    for (const TXmlNode& Element : Root->Children)
        AddNotes(Element, Random, Score.Notes);
    return Score;
}

} // namespace Packer
