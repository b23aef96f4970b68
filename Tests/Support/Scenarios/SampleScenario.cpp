#include "Support/Scenarios/SampleScenario.h"

#include "Framework/ImageRecord.h"
#include "Shared/Archive/ArchiveDb.h"

#include <list>

namespace {

constexpr int BannerSide = 128;

/// Corners first, so that few players start far apart.
std::vector<TPoint> OriginPlaces(TPoint Size)
{
    const int Right = Size.X - 1;
    const int Bottom = Size.Y - 1;
    std::vector<TPoint> Places{{0, 0}, {Right, Bottom}, {Right, 0}, {0, Bottom}};
    for (const int Third : {1, 2}) {
        const TPoint Along{Right * Third / 3, Bottom * Third / 3};
        Places.insert(Places.end(), {{Along.X, 0}, {Along.X, Bottom}, {0, Along.Y}, {Right, Along.Y}});
    }
    return Places;
}

/// A disc that shades from sky to sea.
TBytes MakeBanner()
{
    TPixmap Picture({BannerSide, BannerSide});
    for (const TPoint Pixel : TCellRange::OfSize(Picture.Size()))
        if (Distance(Pixel, Picture.Size() / 2) < BannerSide * 0.37f)
            Picture[Pixel] = LerpColors(0xFF9FD8F0, 0xFF1B5A8C, Ratio(Pixel.Y, BannerSide));
    return WriteImageRecord(TImageRecord::Single(std::move(Picture)));
}

} // namespace

TGrid<TScenarioCell> DrawWorldMap(const std::vector<std::string_view>& Rows)
{
    TGrid<TScenarioCell> Cells({CountOf(Rows.at(0)), CountOf(Rows)});
    for (const TPoint Pos : Cells.Positions()) {
        const char Sign = Rows[Pos.Y].at(Pos.X);
        if (Sign >= '0' && Sign <= '9')
            Cells[Pos] = {.Present = true, .Region = Sign - '0'};
        else if (Sign == '-')
            Cells[Pos] = {.Present = true};
    }
    return Cells;
}

TCombatMap MakeSampleMap(int OriginCount, TPoint Size)
{
    TCombatMap Map{
        .Name = "Field of " + std::to_string(OriginCount),
        .RandomGems = 12,
        .Cells = TGrid<TMapCell>(Size, {.Floor = 0}),
        .Floors = TMapFloors({TMapFloor{}}),
    };
    const std::vector<TPoint> Places = OriginPlaces(Size);
    for (int Index = 0; Index < OriginCount; ++Index) {
        Map.Origins.push_back({Places.at(Index)});
        Map.Cells[Places[Index]] = {.Color = Index % CellColorCount};
    }
    return Map;
}

TSampleScenario::TSampleScenario() : Banner(MakeBanner())
{
    Header = {.Title = "Sample Isles", .Author = "Tester", .WizardCount = 4, .TriumphsToWin = 2};
    Cells = DrawWorldMap({
        ".00011.",
        "0....1.",
        "0.....1",
        "2....1.",
        ".22222.",
    });

    std::vector<std::string> Keys;
    for (const int Origins : {2, 3, 4, MaxOrigins}) {
        Keys.push_back("field" + std::to_string(Origins) + ".map");
        Maps[Keys.back()] = MakeSampleMap(Origins);
    }

    for (const TMagicColor Land : {TMagicColor::Yellow, TMagicColor::Blue, TMagicColor::Green}) {
        TRegion Region{.Color = TerritoryColor(GemCellColor(Land)), .Hint = "A quiet shore", .MapNames = Keys};
        Region.SetLandColor(Land, true);
        Regions.Add(Region);
    }
}

TPath TSampleScenario::Write(const TPath& ProgramFolder, std::string_view FileName) const
{
    // Records only point at their bytes, which must stay where they are until the archive is written.
    std::list<TBytes> Contents;
    std::vector<TNewRecord> Records;
    const auto Add = [&](std::string_view Key, TBytes Bytes, TRecordType Type) {
        Records.push_back({std::string(Key), Contents.emplace_back(std::move(Bytes)), Type});
    };

    Add(ScenarioRecordKey, WriteScenario(*this), TRecordType::Data);
    if (Banner)
        Add(BannerRecordKey, *Banner, TRecordType::Image);
    for (const auto& [Key, Map] : Maps)
        Add(Key, WriteCombatMap(Map), TRecordType::Data);

    const TPath File = ProgramFolder / ScenarioFolderName / FileName;
    if (!EnsureFolder(File.parent_path()) || !TASDb(File, TOpenMode::CreateAnew).WriteArchive(Records))
        throw std::runtime_error("Cannot write " + File.string());
    return File;
}
