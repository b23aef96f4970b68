#include "Packer/Audio/Mastering.h"
#include "Platform/Audio/SoundDecoder.h"
#include "Shared/Archive/ArchiveAccess.h"

#include <gtest/gtest.h>

#include <set>

namespace Packer {
namespace {

constexpr const char* SoundNames[]{"blowslot",   "blowgem",    "blowitem",    "blowbook",    "cellshine",
                                   "Dynamite",   "BombExp",    "MagicYellow", "MagicPurple", "MagicGreen",
                                   "MagicRed",   "MagicBlue",  "MagicNone",   "Versus",      "Report",
                                   "Rewards",    "ItemFocus",  "ItemClick",   "MenuOpen",    "MenuClose",
                                   "MouseClick", "StatusBell", "Victory",     "DiceMove",    "MiniMove"};

TWave Decode(TByteView File)
{
    TSoundDecoder Decoder(File);
    TWave Wave{.Channels = Decoder.Channels(), .Rate = Decoder.SampleRate()};
    for (auto Piece = Decoder.Read(StoredRate); !Piece.empty(); Piece = Decoder.Read(StoredRate))
        Wave.Samples.insert(Wave.Samples.end(), Piece.begin(), Piece.end());
    return Wave;
}

void ExpectClean(const TWave& Wave)
{
    ASSERT_FALSE(Wave.Samples.empty());
    EXPECT_EQ(Wave.Rate, StoredRate);
    EXPECT_LT(PeakLevel(Wave), -1) << "clips";
    EXPECT_GT(PeakLevel(Wave), -12) << "is too faint";

    constexpr float AudibleJump = 0.02f;
    EXPECT_LT(std::abs(Wave.Samples.front()), AudibleJump) << "starts with a click";
    EXPECT_LT(std::abs(Wave.Samples.back()), AudibleJump) << "ends with a click";
}

TEST(PackedAudio, EverySoundIsCleanAndItsOwn)
{
    TArchiveAccess Archives(FindProgramFolder());
    std::set<TBytes> Seen;
    for (const std::string Name : SoundNames) {
        SCOPED_TRACE(Name);
        const std::optional<TBytes> File = Archives.Read("/sounds.data | " + Name + ".ogg");
        ASSERT_TRUE(File);
        EXPECT_TRUE(Seen.insert(*File).second);

        const TWave Wave = Decode(*File);
        EXPECT_EQ(Wave.Channels, 1);
        ExpectClean(Wave);
    }
}

TEST(PackedAudio, EveryPieceIsCleanLongEnoughAndEquallyLoud)
{
    const std::pair<std::string, int> LeastSeconds[]{
        {"BeautifulMoon", 100}, {"Dreamality", 100}, {"OdeToTheStars", 100},
        {"Somnambulism", 100},  {"StarDust", 100},   {"Starlined-Horizon", 100},
        {"Eclipse", 100},       {"Sparkle", 30},     {"Shine", 30}};

    std::set<double> Loudnesses;
    for (const auto& [Name, Seconds] : LeastSeconds) {
        SCOPED_TRACE(Name);
        const std::optional<TBytes> File = ReadFile(FindProgramFolder() / "music" / (Name + ".ogg"));
        ASSERT_TRUE(File);

        const TWave Wave = Decode(*File);
        EXPECT_GE(std::ssize(Wave.Samples), Seconds * Wave.Rate * Wave.Channels);
        ExpectClean(Wave);
        Loudnesses.insert(Loudness(Wave));
    }
    EXPECT_LT(*Loudnesses.rbegin() - *Loudnesses.begin(), 1);
}

} // namespace
} // namespace Packer
