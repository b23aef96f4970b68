#include "Framework/MediaLoading.h"
#include "Framework/Software/SoftwareCanvas.h"
#include "Framework/Widgets/Pictures.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Text/GameMsgs.h"
#include "Shared/Text/XmlTree.h"
#include "Support/Gallery.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr TColor NightSky = 0xFF3A3550;

class Media : public testing::Test {
protected:
    TImage Load(const std::string& Name) { return LoadImage(Access, Archive, Name + ".image").value_or(TImage()); }

    TFont LoadGameFont(const std::string& Name)
    {
        const TFontSpacing Spacing{.Kerning = Name == "Tahoma8" ? 0.0f : -1.0f, .Whitespace = 6};
        return LoadFont(Access, "/media.data | " + Name + ".xml", Load(Name), Spacing).value_or(TFont());
    }

    TArchiveAccess Access{FindProgramFolder()};
    TASDb Archive{FindProgramFolder() / "media.data", TOpenMode::ReadOnly};
};

/// Every frame in a numbered row, small ones enlarged.
TPixmap ContactSheet(const TImage& Image, const TFont& Labels)
{
    constexpr int PageWidth = 1600;
    constexpr int LeastSide = 132;
    const TPoint Size =
        Image.PatternSize() * std::max(1, LeastSide / std::max(Image.PatternSize().X, Image.PatternSize().Y));
    const TPoint Pitch = Size + TPoint{6, 18};
    const int Columns = std::clamp(PageWidth / Pitch.X, 1, Image.PatternCount());

    TSoftwareCanvas Canvas({Columns * Pitch.X, (Image.PatternCount() + Columns - 1) / Columns * Pitch.Y}, NightSky);
    for (int Frame = 0; Frame < Image.PatternCount(); ++Frame) {
        const TPoint Corner{Frame % Columns * Pitch.X + 3, Frame / Columns * Pitch.Y + 2};
        Canvas.Draw(Image, Frame, TRect::At(Corner, Size));
        Labels.Draw(Canvas, std::to_string(Frame), Corner + TPoint{0, Size.Y}, {});
    }
    return Canvas.ReadFrame();
}

/// The renderer drops whatever it does not understand without a word.
bool IsBlank(const TImage& Image, int Frame)
{
    TSoftwareCanvas Canvas(Image.PatternSize(), White);
    Canvas.Draw(Image, Frame, Canvas.Bounds(), White, Blend::Shadow);
    const TPixmap Shadow = Canvas.ReadFrame();
    return std::ranges::min(Shadow.Pixels()) == White;
}

TEST_F(Media, EveryImageLoadsAndShowsSomething)
{
    ASSERT_TRUE(Archive.Update());
    const std::set<std::string> Fading{"reflection", "reflection2", "bgreflection", "minireflex",
                                       "miniblink",  "explosion",   "railexplo"};
    const TFont Labels = LoadGameFont("Tahoma8");
    for (int Index = 0; Index < Archive.GetRecordCount(); ++Index) {
        const TPath Key = Archive.GetRecordKey(Index);
        if (Key.extension() != ".image")
            continue;

        const TImage Image = Load(Key.stem());
        ASSERT_TRUE(Image.IsLoaded()) << Key;
        for (int Frame = 0; Frame < Image.PatternCount(); ++Frame)
            EXPECT_TRUE(Fading.contains(Key.stem()) || !IsBlank(Image, Frame)) << Key << " frame " << Frame;
        if (const auto File = GalleryFile("Sheets/" + Key.stem().string())) {
            EXPECT_TRUE(SavePng(ContactSheet(Image, Labels), *File));
        }
    }
}

TEST_F(Media, SheetsHaveTheFramesThatTheProgramsDraw)
{
    constexpr int Wizards = 17;
    constexpr int Spells = 42;
    const std::pair<std::string, int> Sheets[] = {{"crystals", 16},
                                                  {"bgcrystals", 31},
                                                  {"artifacts", 8},
                                                  {"reflection", 20},
                                                  {"reflection2", 10},
                                                  {"bgreflection", 30},
                                                  {"specular", 2},
                                                  {"explosion", 64},
                                                  {"railexplo", 128},
                                                  {"whitesmoke", 32},
                                                  {"minicells", 5},
                                                  {"hieroglyph", 30},
                                                  {"minireflex", 20},
                                                  {"miniblink", 10},
                                                  {"miniitems", 12},
                                                  {"MainItems", 11},
                                                  {"MenuButtons", 3},
                                                  {"longdesc", 4},
                                                  {"HugeDiag", 3},
                                                  {"mouse", 15},
                                                  {"teamicons", 10},
                                                  {"menuicons", 8},
                                                  {"turnitems", 7},
                                                  {"controllers", 6},
                                                  {"MapOrigins", 6},
                                                  {"keybcolor", 6},
                                                  {"MinimapStatus", 4},
                                                  {"Realms", 5},
                                                  {"mapicons", 3},
                                                  {"hexpeople", 3 + Wizards},
                                                  {"spellpeople", 1 + Wizards},
                                                  {"diagfaces", 6 + Wizards},
                                                  {"magicpeople", Wizards},
                                                  {"miniplayers", Wizards},
                                                  {"wizardpics", Wizards},
                                                  {"spellicons", 2 + Spells}};
    for (const auto& [Name, Count] : Sheets)
        EXPECT_EQ(Load(Name).PatternCount(), Count) << Name;
}

TEST_F(Media, CellsTileWithoutGaps)
{
    const TImage Crystals = Load("crystals");
    TSoftwareCanvas Canvas({100, 80}, White);
    for (int Row = -1; Row < 5; ++Row) {
        for (int Column = -1; Column < 5; ++Column)
            Canvas.Draw(Crystals, Column + 1,
                        TQuad(TPoint{Column * 20 + (Row & 1) * 10, Row * 17}, Crystals.PatternSize()), Black);
    }

    const TPixmap Board = Canvas.ReadFrame();
    EXPECT_LT(RedOf(std::ranges::max(Board.Pixels())), 48);
}

TEST_F(Media, FontsCoverTheLatinAlphabets)
{
    TSoftwareCanvas Canvas({1100, 260}, NightSky);
    TVec2 Pen{8, 4};
    for (const std::string Name :
         {"Tahoma8", "Tahoma9b", "ErasBk12", "ErasBk15", "ErasBk18", "ErasBd25", "ErasBd40i"}) {
        const auto Description = ReadFontDescription(Access.Read(Archive, Name + ".xml").value_or(TBytes()));
        ASSERT_TRUE(Description) << Name;
        for (const char32_t Code : std::u32string_view(U"!?Az~¡ÿĀŁőſ’…"))
            EXPECT_TRUE(Description->Glyphs.contains(Code)) << Name << " lacks " << static_cast<int>(Code);

        const TFont Font = LoadGameFont(Name);
        ASSERT_TRUE(Font.IsLoaded()) << Name;
        Font.Draw(Canvas, "Quick wizards vex the jolly golem: 1,204 Żółć!", Pen, {White, 0xFFFFC860});
        Pen.Y += Font.LineHeight() + 6;
    }
    if (const auto File = GalleryFile("Sheets/Fonts")) {
        EXPECT_TRUE(SavePng(Canvas.ReadFrame(), *File));
    }
}

TEST_F(Media, TextsAndRulesLoadOnlyWithTheKey)
{
    TGameMessages Phrases;
    EXPECT_TRUE(Phrases.LoadFromPath(Access, "/wizards.data | phrases.txt"));
    EXPECT_FALSE(Phrases.GetItems().empty());
    EXPECT_TRUE(Access.Read("/wizards.data | stories.txt"));
    EXPECT_TRUE(ParseXml(Access.Read("/wizards.data | spells.xml").value_or(TBytes())));
    EXPECT_TRUE(ParseXml(Access.Read("/wizards.data | wizards.xml").value_or(TBytes())));

    EXPECT_FALSE(TASDb(Access.Folder / "wizards.data", TOpenMode::ReadOnly).ReadRecord("spells.xml"));
    EXPECT_FALSE(Archive.ReadRecord("crystals.image"));
}

} // namespace
