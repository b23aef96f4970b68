#include "Framework/ImageRecord.h"
#include "Packer/Cache.h"
#include "Packer/Pack.h"
#include "Packer/Sheets/Expression.h"
#include "Packer/Sheets/SheetJobs.h"
#include "Packer/Sources.h"
#include "Packer/Texts/TextJobs.h"
#include "Shared/Archive/ArchiveAccess.h"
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

} // namespace
} // namespace Packer
