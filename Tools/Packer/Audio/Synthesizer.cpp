#include "Packer/Audio/Synthesizer.h"

#include "Base/Random.h"

namespace Packer {

namespace {

/// Pitches are in cycles a sample here. Close to half a cycle they would fold back as a whistle.
constexpr double HighestPitch = 0.42;

/// Rises smoothly, holds, and dies away to exactly nothing, so that no note clicks.
double Envelope(const TNote& Note, double Time, double DecayFactor)
{
    if (Time < Note.Attack)
        return 0.5 - 0.5 * std::cos(Pi * Time / Note.Attack);

    constexpr double EndLevel = 0.005;
    const double Progress = std::clamp((Time - Note.Attack - Note.Hold) / (Note.Decay * DecayFactor), 0.0, 1.0);
    return std::pow(EndLevel, Progress) - EndLevel * Progress;
}

double PitchAt(const TNote& Note, double Time)
{
    return Note.Pitch * std::exp2(Note.Glide / 12 * Time / Note.Duration());
}

void AddPartial(const TNote& Note, const TPartial& Partial, double Rate, double Phase, std::span<float> Target)
{
    for (int Index = 0; Index < CountOf(Target); ++Index) {
        const double Time = Index / Rate;
        const double Pitch = PitchAt(Note, Time) * Partial.Pitch / Rate;
        const double Audible = std::clamp((HighestPitch - Pitch) * 50, 0.0, 1.0);
        const double Level = Note.Level * Partial.Level * Audible * Envelope(Note, Time, Partial.Decay);
        Target[Index] += static_cast<float>(Level * std::sin(2 * Pi * Phase));
        Phase += Pitch;
    }
}

/// A state-variable band-pass filter, which stays stable while its pitch moves.
class TBandPass {
public:
    double Filter(double Input, double Pitch, double Width)
    {
        const double Gain = std::tan(Pi * Pitch);
        const double Band = (BandState + Gain * (Input - LowState)) / (1 + Gain * (Gain + Width));
        BandState = 2 * Band - BandState;
        LowState += 2 * Gain * Band;
        return Band * Width;
    }

private:
    double BandState = 0;
    double LowState = 0;
};

void AddNoise(const TNote& Note, double Rate, TRandom& Random, std::span<float> Target)
{
    // One filter alone lets too much hiss through.
    TBandPass First;
    TBandPass Second;
    for (int Index = 0; Index < CountOf(Target); ++Index) {
        const double Time = Index / Rate;
        const double Pitch = std::min(PitchAt(Note, Time) / Rate, HighestPitch);
        const double Band = Second.Filter(First.Filter(2 * Random() - 1, Pitch, Note.Width), Pitch, Note.Width);

        // A narrow band holds little of the noise; this makes every band about as strong as a sine.
        const double MakeUp = 0.7 / std::sqrt(Pitch * Note.Width);
        Target[Index] += static_cast<float>(Note.Level * Envelope(Note, Time, 1) * MakeUp * Band);
    }
}

} // namespace

std::vector<float> Synthesize(const TSoundScore& Score)
{
    std::vector<float> Samples;
    TRandom Random(1);
    for (const TNote& Note : Score.Notes) {
        const std::size_t First = Round(Note.Start * Score.Rate);
        const std::size_t Count = Ceil(Note.Duration() * Score.Rate);
        Samples.resize(std::max(Samples.size(), First + Count));
        const std::span Target = std::span(Samples).subspan(First, Count);

        if (Note.Instrument->Partials.empty())
            AddNoise(Note, Score.Rate, Random, Target);
        for (const TPartial& Partial : Note.Instrument->Partials)
            AddPartial(Note, Partial, Score.Rate, Random() / 4, Target);
    }
    return Samples;
}

} // namespace Packer
