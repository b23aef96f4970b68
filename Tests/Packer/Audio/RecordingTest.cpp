#include "Packer/Audio/Recording.h"
#include "Platform/Audio/SoundDecoder.h"
#include "Support/Tones.h"

#include <gmock/gmock.h>

namespace Packer {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Recording, ASoundHasItsWrittenPitchAtTheRateItIsPlayedAtAndRepeatsExactly)
{
    const TByteView Score =
        AsBytes(R"(<sound rate="22050" reverb="10"><drop notes="Bb4" hold="1" length="0.1"/></sound>)");
    const TBytes File = RecordSound(Score);
    EXPECT_EQ(RecordSound(Score), File);

    TSoundDecoder Decoder(File);
    EXPECT_EQ(Decoder.SampleRate(), 44100);
    EXPECT_GT(AmplitudeOf(Decoder.Read(22050), 2 * 466.16f), 0.3f);
}

TEST(Recording, AFaultySourceIsRefusedWithItsReason)
{
    const std::pair<const char*, const char*> Scores[]{
        {R"(<sound><harp notes="A4"></sound>)", "well-formed"},
        {R"(<sound><kazoo notes="A4"/></sound>)", "kazoo"},
        {R"(<sound><harp notes="A4 H4"/></sound>)", "H4"},
        {R"(<sound><harp/></sound>)", "no pitch"},
        {R"(<sound><harp notes="A4" lenght="1"/></sound>)", "lenght"},
        {R"(<sound><harp notes="A4" at="-1"/></sound>)", "\"at\""},
        {R"(<sound rate="8000"><harp notes="A7"/></sound>)", "silent"},
    };
    for (const auto& Case : Scores)
        EXPECT_THAT([&] { RecordSound(AsBytes(Case.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(Case.second)));

    const TByteView ShortBar = AsBytes("X:1\nM:4/4\nL:1/4\nK:C\nCDEF | GAB | c4 | C4 |\n");
    EXPECT_THAT([&] { RecordMusic(ShortBar, "Unused.sf2"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Bar")));
}

} // namespace
} // namespace Packer
