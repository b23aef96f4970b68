#include "Fuzz/Targets/CampaignTargets.h"
#include "Fuzz/Targets/Target.h"
#include "Shared/Archive/StreamUtils.h"

#include <gtest/gtest.h>

namespace Fuzz {
namespace {

using namespace Game;

class TReplayTest : public testing::Test {
protected:
    TWorkbench Bench{FindProgramFolder()};
};

TEST_F(TReplayTest, EveryTargetTakesItsSeedsWholeAndCutShort)
{
    for (const TTarget* Target : AllTargets) {
        SCOPED_TRACE(Target->Name);
        for (const TBytes& Seed : Target->Seeds(Bench))
            for (const std::size_t Size : {Seed.size(), Seed.size() - 1, Seed.size() / 2, std::size_t{0}})
                EXPECT_NO_THROW(Target->Run(Bench, TByteView(Seed).first(Size)));
    }
}

// The findings. Most of them show only in the build with the sanitizers.

TEST_F(TReplayTest, SpellCostsThatOverflowTheirSum)
{
    SpellsTarget.Run(Bench, AsBytes(R"(<spells><spell name="SpawnBomb">
        <cost color="red" gems="2147483647"/><cost color="red" gems="12"/></spell></spells>)"));
}

TEST_F(TReplayTest, WizardsWithNumbersBeyondAllMeasure)
{
    for (const std::string Trait : {
             R"(<spellcost name="SpawnBomb" color="red" adjust="2147483647"/>)",
             R"(<spellusage name="SpawnBomb" adjust="2147483647"/>)",
             R"(<magic color="blue" space="2147483647" gems="2"/>)",
             R"(<magic color="blue" space="-2" gems="-1"/>)",
         }) {
        const std::string Wizard =
            R"(<wizard><magic color="red" space="3" gems="3"/><initspell name="SpawnBomb"/>)" + Trait + "</wizard>";
        EXPECT_NO_THROW(WizardsTarget.Run(Bench, AsBytes("<wizards>" + Wizard + Wizard + "</wizards>"))) << Trait;
    }
}

TEST_F(TReplayTest, SavedCountsThatTheNextCombatWouldOverflow)
{
    TSavedGame Saved = MakeTinySavedGame(Bench);
    Saved.Players[0].Usage.CombatsPlayed = INT32_MAX;
    EXPECT_FALSE(ReadSavedGame(WriteSavedGame(Saved).value()));
    SavedGameTarget.Run(Bench, PlainBytesOf(Saved));
}

TEST_F(TReplayTest, AnIndexThatNamesOneRecordOverAndOver)
{
    constexpr int Repeats = 100;
    constexpr int CountOffset = 4;
    const TStoredRecord Record{{.Key = "a", .PhysSize = 1000}, TBytes(1000)};
    TBytes File = EncodeArchive({&Record, 1}).value();
    const TBytes IndexEntry = CopyOf(TByteView(File).last(9));
    for (int Count = 0; Count < Repeats; ++Count)
        StreamWriteBytes(File, IndexEntry);
    File[CountOffset] += Repeats;

    TASDb Archive(Bench.Put("echo.data", File), TOpenMode::OpenOrCreate);
    ASSERT_TRUE(Archive.Update());
    EXPECT_FALSE(Archive.WriteRecord("b", IndexEntry, TRecordType::Data)) << "It would copy the record each time";
}

} // namespace
} // namespace Fuzz
