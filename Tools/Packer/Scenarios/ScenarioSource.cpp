#include "Packer/Scenarios/ScenarioSource.h"

#include "Packer/Scenarios/Attributes.h"
#include "Packer/Scenarios/SignGrid.h"
#include "Shared/Maps/ScenarioArchive.h"

#include <charconv>
#include <fmt/format.h>

namespace Packer {
namespace {

constexpr int WorldCellPitch = 4;
constexpr int MostWizards = 17;
constexpr int MostTriumphs = 50;
constexpr char StartSign = '@';

// Each list of signs or names is in the order of the values it stands for.
constexpr std::string_view ItemSigns = "-%?!*+=~^$";
constexpr std::string_view MagicNames[] = {"None", "Startup", "ExtraSpell", "Intermediate", "Advanced"};
constexpr std::string_view DifficultyNames[] = {"Normal", "Easier", "NoSpells", "EasierNoSpells", "Harder"};
constexpr std::string_view ParticipationNames[] = {"Never", "Minimal", "Always"};
constexpr std::string_view LandNames[] = {"yellow", "blue", "red", "purple", "green"};

TScenarioHeader ParseHeader(pugi::xml_node Root)
{
    const TAttributes Scenario(Root, {"title", "story", "needs", "gives", "wizards", "humans", "team", "triumphs",
                                      "rewards", "magic", "difficulty"});
    TScenarioHeader Header;
    Header.Title = Scenario.Text("title", ScenarioTextLength);
    Header.Author = ShippedAuthor;
    Header.StoryKey = Scenario.TextOrEmpty("story", ScenarioCodeLength);
    Header.PlayCode = Scenario.TextOrEmpty("needs", ScenarioCodeLength);
    Header.GiveCode = Scenario.TextOrEmpty("gives", ScenarioCodeLength);
    Header.WizardCount = Scenario.Number("wizards", 2, MostWizards);
    Header.MaxHumans = Scenario.Number("humans", 1, Header.WizardCount);
    Header.MaxTeamSize = Scenario.Number("team", 1, Header.WizardCount - 1);
    Header.TriumphsToWin = Scenario.Number("triumphs", 1, MostTriumphs);
    Header.RewardInterval = Scenario.Number("rewards", 1, MostTriumphs);
    Header.InitialMagic = Scenario.Choice<TInitialMagic>("magic", MagicNames);
    Header.Difficulty = Scenario.Choice<TScenarioDifficulty>("difficulty", DifficultyNames);
    return Header;
}

TColor ParseColor(const std::string& Text)
{
    constexpr TColor Opaque = 0xFF000000;
    const char* End = Text.data() + Text.size();
    TColor Color = 0;
    if (Text.size() != 7 || Text.front() != '#' || std::from_chars(Text.data() + 1, End, Color, 16).ptr != End)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #rrggbb", Text));
    return Opaque | Color;
}

void AddMaps(const std::vector<std::string>& Names, TRegion& Region)
{
    for (const std::string& Name : Names)
        Region.MapNames.push_back(Name + std::string(MapRecordExtension));
}

TRegion ParseRegion(const TAttributes& Attributes, const std::vector<std::string>& SharedMaps)
{
    TRegion Region;
    Region.Hint = Attributes.Text("hint", ScenarioTextLength);
    Region.Color = ParseColor(Attributes.Text("color"));
    Region.Participation = Attributes.Choice<TParticipation>("guardian", ParticipationNames);
    for (const std::string& Land : Attributes.Words("land"))
        Region.SetLandColor(static_cast<TMagicColor>(IndexOfWord(Land, LandNames)), true);

    AddMaps(Attributes.Words("maps"), Region);
    AddMaps(SharedMaps, Region);
    if (Region.MapNames.empty())
        throw std::runtime_error(fmt::format("the region \"{}\" has no maps", Region.Hint));
    return Region;
}

TScenarioCell ParseCell(TPoint Pos, const std::string& Signs, const std::string& RegionSigns)
{
    if (Signs.empty())
        return {};

    const std::size_t Region = RegionSigns.find(Signs.front());
    if (Region == RegionSigns.npos)
        throw TCellError(Pos, fmt::format("no region has the sign \"{}\"", Signs.front()));

    TScenarioCell Cell{.Present = true, .Region = static_cast<int>(Region)};
    if (Signs.size() == 1)
        return Cell;

    if (Signs.back() == StartSign)
        Cell.StartMark = true;
    else if (const std::size_t Item = ItemSigns.find(Signs.back()); Item != ItemSigns.npos)
        Cell.Item = static_cast<TMinimapItem>(Item);
    else
        throw TCellError(Pos, fmt::format("\"{}\" means nothing", Signs.back()));
    return Cell;
}

} // namespace

TScenario ParseScenarioSource(pugi::xml_node Root)
{
    TScenario Scenario;
    Scenario.Header = ParseHeader(Root);

    const std::vector<std::string> SharedMaps = TAttributes(Root.child("everywhere"), {"maps"}).Words("maps");
    std::string RegionSigns;
    for (const pugi::xml_node Element : Root.children("region")) {
        const TAttributes Region(Element, {"sign", "hint", "color", "land", "guardian", "maps"});
        const char Sign = Region.Sign("sign");
        if (RegionSigns.find(Sign) != RegionSigns.npos)
            throw std::runtime_error(fmt::format("two regions have the sign \"{}\"", Sign));
        RegionSigns += Sign;
        Scenario.Regions.Add(ParseRegion(Region, SharedMaps));
    }

    const TGrid<std::string> Signs = ReadSignGrid(Root.child_value("board"), WorldCellPitch);
    Scenario.Cells = TGrid<TScenarioCell>(Signs.Size());
    for (const TPoint Pos : Signs.Positions())
        Scenario.Cells[Pos] = ParseCell(Pos, Signs[Pos], RegionSigns);
    return Scenario;
}

} // namespace Packer
