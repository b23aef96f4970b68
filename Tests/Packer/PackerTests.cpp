#include "Framework/ImageRecord.h"
#include "Packer/Cache.h"
#include "Packer/Pack.h"
#include "Packer/Scenarios/ScenarioJobs.h"
#include "Packer/Sheets/Expression.h"
#include "Packer/Sheets/SheetJobs.h"
#include "Packer/Sources.h"
#include "Packer/Texts/TextJobs.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Maps/ScenarioArchive.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Packer {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A tiny project to pack.
class Packing : public testing::Test {
protected:
    Packing()
    {
        Write("Source/Shared/Archive/Format.cpp", "");
        Write("Tools/Packer/Pack.cpp", "");
    }

    void Write(const TPath& Name, std::string_view Text) const { UpdateFile(Project / Name, ToBytes(Text)); }

    void WriteSheet(const std::string& Body) const
    {
        Write("Content/Art/Sheets/Test.svg", R"(<sheet width="2" height="1">)" + Body + "</sheet>");
    }

    void Run() const { Pack(Kinds, {Project.Path, Project / "Output", Project / "Cache"}); }

    TBytes Read(std::string_view Link) const { return TArchiveAccess(Project / "Output").Read(Link).value(); }

    TPixmap PackedSheet() const
    {
        Run();
        return ReadImageRecord(Read("/media.data | Test.image")).value().Sheet;
    }

    TTemporaryFolder Project;
    std::vector<TJobKind> Kinds{{PlanSheets}, {PlanTexts}};
};

TEST(Expressions, AreWorkedOutInsideBraces)
{
    const TVariables Variables{{"Step", "3"}, {"Tones", "#000000 #ff8040"}};
    const std::pair<std::string_view, std::string_view> Cases[] = {{"M{1+Step*2} {(1+Step)*-2}", "M7 -8"},
                                                                   {"{10-Step-1} {12/Step/2} {7%Step}", "6 2 1"},
                                                                   {"{cos(270)} {pow(2, Step)}", "0 8"},
                                                                   {"{mix(#000000,item(Tones,1),.5)}", "#804020"},
                                                                   {"{polygon(4,2)}", "0,-2 2,0 0,2 -2,0"}};
    for (const auto& [Text, Expected] : Cases)
        EXPECT_EQ(Interpolate(Text, Variables), Expected);

    for (const std::string_view Bad :
         {"{}", "{1", "{1 2}", "{(1}", "{1/0}", "{Tones+1}", "{sin(1,2)}", "{item(Tones,2)}"})
        EXPECT_THROW(Interpolate(Bad, Variables), std::runtime_error) << Bad;
}

TEST_F(Packing, LaysOutFramesInOrderWithStraightAlpha)
{
    Write(
        "Content/Art/Shared/Bar.svg",
        R"(<library><define name="Bar" Long="2"><rect width="{Long}" height="1" fill="{Paint}"/></define></library>)");
    WriteSheet(R"(<for each="Paint" in="#ff0000 #0000ff"><frame><Bar Long="1.5"/></frame></for>)");

    EXPECT_THAT(PackedSheet().Pixels(), testing::ElementsAre(0xFFFF0000, 0x80FF0000, 0xFF0000FF, 0x800000FF));
}

TEST_F(Packing, PlacedDrawingsAreCroppedKeptApartAndFollowed)
{
    const auto WritePaint = [&](const std::string& Color) {
        Write("Content/Art/Paint.svg", R"(<svg><style>.pane { fill: url(#Paint) }</style>)"
                                       R"(<linearGradient id="Paint"><stop stop-color=")"
                                           + Color + R"("/></linearGradient></svg>)");
    };
    WritePaint("#00ff00");
    Write("Content/Art/Figures/Dot.svg", R"(<svg width="8" height="8"><xi:include href="../Paint.svg"/>)"
                                         R"(<rect class="pane" x="4" width="4" height="4"/></svg>)");
    WriteSheet(R"(<defs><linearGradient id="Paint"><stop stop-color="#fff"/></linearGradient></defs>)"
               R"(<frame><place file="Figures/Dot.svg" crop="4 0 4 4" width="1" height="1"/>)"
               R"(<rect class="pane" x="1" width="1" height="1" fill="#f00"/></frame>)");
    EXPECT_THAT(PackedSheet().Pixels(), testing::ElementsAre(0xFF00FF00, 0xFFFF0000));

    WritePaint("#0000ff");
    EXPECT_THAT(PackedSheet().Pixels(), testing::ElementsAre(0xFF0000FF, 0xFFFF0000));
}

TEST_F(Packing, BadSheetsFailWithTheirNameAndTheReason)
{
    const std::pair<std::string, std::string> Cases[] = {
        {"\n\n<frame>", "line 3"},
        {"", "no <frame>"},
        {"<rect/>", "outside"},
        {"<frame><Crown/></frame>", "<Crown> is not defined"},
        {R"(<frame><rect x="{Left}"/></frame>)", "unknown name \"Left\""},
        {R"(<frame><place file="Gone.svg"/></frame>)", "Gone.svg: cannot be read"},
        {R"(<define name="Loop"><Loop/></define><Loop/>)", "calls itself"},
        {"<frame><unbound:prefix/></frame>", "prefix"}};
    for (const auto& [Body, Reason] : Cases) {
        WriteSheet(Body);
        EXPECT_THAT([&] { Run(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Test.svg"), HasSubstr(Reason))));
    }
    EXPECT_FALSE(FileExists(Project / "Output/wizards.data"));
}

TEST_F(Packing, JoinsTextsAndRefusesARepeatedKey)
{
    Write("Content/Texts/Phrases/B.txt", "\xEF\xBB\xBF[Two]\nZwölf\n");
    Write("Content/Texts/Phrases/A.txt", "[One]\nNo line end");
    Run();
    EXPECT_EQ(AsText(Read("/wizards.data | phrases.txt")), "\xEF\xBB\xBF[One]\nNo line end\n[Two]\nZwölf\n");

    Write("Content/Texts/Phrases/C.txt", "[one]\nAgain");
    EXPECT_THAT([&] { Run(); }, ThrowsMessage<std::runtime_error>(HasSubstr("C.txt: [one] is already in A.txt")));
}

TEST_F(Packing, MakesAResultAgainOnlyWhenItsInputsOrItsCodeChange)
{
    int Made = 0;
    TJob Job{"Tune.abc", "", "music/Tune.ogg", "notes", [&] { return ToBytes(std::to_string(++Made)); }};
    Kinds = {{[&](const TPath&) { return std::vector{Job}; }, {"Code"}}};
    const auto Packed = [&] {
        Run();
        return ReadSource(Project / "Output/music/Tune.ogg");
    };

    Write("Code/Tunes.cpp", "old");
    EXPECT_EQ(Packed(), "1");
    EXPECT_EQ(Packed(), "1");
    Job.Inputs = "other notes";
    EXPECT_EQ(Packed(), "2");
    Write("Code/Tunes.cpp", "new");
    EXPECT_EQ(Packed(), "3");
}

TEST_F(Packing, RepeatsByteForByteWithoutACache)
{
    WriteSheet(R"(<frame><circle r="{1+noise(1,2)}"/></frame>)");
    Run();
    const auto First = ReadFile(Project / "Output/media.data");
    ASSERT_TRUE(First);

    remove_all(Project / "Cache");
    remove_all(Project / "Output");
    Run();
    EXPECT_EQ(ReadFile(Project / "Output/media.data"), First);
}

/// One scenario with one map, in which a test may replace a piece of text.
class ScenarioPacking : public Packing {
protected:
    ScenarioPacking()
    {
        Kinds = {{PlanScenarios}};
        Write("Content/Art/Banners/Frame.svg", R"(<sheet width="2" height="2"><frame/></sheet>)");
        WriteSources();
    }

    void WriteSources(std::string_view From = "", std::string_view To = "") const
    {
        const auto Changed = [&](std::string Text) {
            const std::size_t At = Text.find(From);
            return At == Text.npos ? Text : Text.replace(At, From.size(), To);
        };
        Write("Content/Maps/Isle.xml", Changed(R"(<map name="Isle" gems="3" loose="true">
  <floor sign="." hint="Sand" method="Sparse" colors="red:2 blue"/>
  <board>
    W + + ~ K
     + 5 +   X
    # + + g B
  </board>
</map>)"));
        Write("Content/Scenarios/Voyage.xml", Changed(R"(<scenario title="Voyage" wizards="3" humans="1" team="2"
    triumphs="4" rewards="1" magic="None" difficulty="Harder">
  <region sign="a" hint="Port" color="#102030" land="red" guardian="Never" maps="Isle"/>
  <board>
    a@      a!
      a   a
  </board>
</scenario>)"));
    }

    const TPath Archive = Project / "Output/maps/Voyage.mini";
};

TEST_F(ScenarioPacking, SignsBecomeTheCellsTheyAreDrawnAt)
{
    Run();
    const TCombatMap Map = ReadMapFromArchive(Archive, "Isle.map").value();
    const auto At = [&](int X, int Y) { return Map.Cells[{X, Y}]; };
    ASSERT_EQ(Map.Cells.Size(), TPoint(5, 3));
    EXPECT_THAT(Map.Origins,
                testing::ElementsAre(TMapOrigin{{0, 0}, TOriginType::Wizard}, TMapOrigin{{4, 1}, TOriginType::Golem}));
    EXPECT_TRUE(At(1, 1).Kind == TCellKind::SlotCentre && At(1, 1).Content() == TSlotContent::Spell);
    EXPECT_TRUE(At(3, 0).WallMark && At(3, 1).SolidWallMark && !At(0, 2).SolidWallMark && !At(0, 2).Present);
    EXPECT_TRUE(At(4, 0).IsArtifact(TArtifactKind::Key));
    EXPECT_TRUE(At(3, 2).Color == CellColor::Green && At(4, 2).HasGem && At(4, 2).Gem() == TMagicColor::Blue);
    EXPECT_EQ(Map.Floors.GetItem(0)->Weights, (TIntProbList{{{CellColor::Red, 2}, {CellColor::Blue, 1}}}));
    EXPECT_EQ(ReadFile(Project / "Output/maps/Isle.map"), WriteCombatMap(Map));

    const TScenario Scenario = ReadScenarioFromArchive(Archive).value();
    EXPECT_TRUE(Scenario.Header.IsHardMode());
    EXPECT_EQ(Scenario.Regions.GetColor(0), 0xFF102030);
    EXPECT_THAT(std::vector(Scenario.Cells.begin(), Scenario.Cells.end()),
                testing::ElementsAreArray<TScenarioCell>(
                    {{true, true, 0}, {}, {true, false, 0, ItemNewSpell}, {true, false, 0}, {true, false, 0}, {}}));
}

TEST_F(ScenarioPacking, RepeatsByteForByteSoThatSavedGamesStayValid)
{
    Run();
    const std::string First = ReadSource(Archive);
    remove_all(Project / "Cache");
    remove_all(Project / "Output");
    Run();
    EXPECT_EQ(ReadSource(Archive), First);
}

TEST_F(ScenarioPacking, BadSourcesFailWithTheirNameAndTheReason)
{
    const std::array<std::string_view, 3> Cases[] = {
        {"g B", "g Z", "Isle.xml: row 3, cell 5: \"Z\" means nothing"},
        {"g B", "g  B", "Isle.xml: row 3, cell 5: \"B\" is out of line"},
        {"W + +", "W + .", "Isle.xml: row 2, cell 2: a large slot needs a ring"},
        {"+ 5 +", "+ . +", "Isle.xml: row 1, cell 2: a ring has no centre"},
        {"X", ".", "Isle.xml: a map needs 2 to 12 origins"},
        {"red:2", "pink", "Isle.xml: \"pink\" is none of red, green"},
        {"gems=", "germs=", "Isle.xml: \"germs\" of <map> means nothing"},
        {"humans=\"1", "humans=\"4", "Voyage.xml: \"humans\" of <scenario> must be 1 to 3"},
        {"maps=\"Isle", "maps=\"Aisle", "Voyage.xml: there is no map \"Aisle\""},
        {"a!", "b!", "Voyage.xml: row 1, cell 3: no region has the sign"},
    };
    for (const auto& [From, To, Reason] : Cases) {
        WriteSources(From, To);
        EXPECT_THAT([&] { Run(); }, ThrowsMessage<std::runtime_error>(HasSubstr(Reason)));
    }
}

} // namespace
} // namespace Packer
