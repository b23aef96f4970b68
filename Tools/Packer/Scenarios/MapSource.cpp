#include "Packer/Scenarios/MapSource.h"

#include "Base/Lists.h"
#include "Base/Text.h"
#include "Fieldwright/Model/GameMap.h"
#include "Packer/Scenarios/Attributes.h"
#include "Packer/Scenarios/SignGrid.h"
#include "Packer/Sheets/Values.h"

#include <fmt/format.h>

namespace Packer {
namespace {

constexpr int CellPitch = 2;
constexpr int HighestSetting = 255;

/// What a drawing leaves open, such as the colour beneath an artifact, comes out the same on every build.
constexpr std::uint64_t FixedSeed = 1;

// Each list of signs or names is in the order of the values it stands for.
constexpr std::string_view ColorSigns = "rgcyowpbn";
constexpr std::string_view GemSigns = "YBRPG";
constexpr std::string_view SlotSigns = "0123456789";
constexpr std::string_view ArtifactSigns = "KL*=!Q";
constexpr std::string_view OriginSigns = "@WX";
constexpr std::string_view FloorSigns = ".,:;'";
constexpr std::string_view MethodNames[] = {"Sparse", "Spread", "Regular", "Bunches"};
constexpr std::string_view ColorNames[] = {"red",   "green",  "cyan", "yellow", "orange",
                                           "white", "purple", "blue", "brown"};

constexpr char RingSign = '+';
constexpr char GapSign = '~';
constexpr char PitSign = '#';
constexpr char RockSign = ' ';

/// Words such as "red" or "red:3"; with none, all colours are equally likely.
TIntProbList ParseWeights(const std::vector<std::string>& Words)
{
    TIntProbList Weights;
    for (const std::string& Word : Words) {
        const std::vector<std::string_view> Parts = Split(Word, ':');
        const double Weight = Parts.size() > 1 ? ParseNumber(Parts[1]) : 1;
        if (Weight <= 0)
            throw std::runtime_error(fmt::format("the weight of \"{}\" must be above 0", Word));
        Weights.Add(IndexOfWord(Parts[0], ColorNames), static_cast<float>(Weight));
    }
    std::ranges::sort(Weights.Entries, {}, &TWeightedKey::Key);
    return Words.empty() ? TIntProbList::Uniform(CellColorCount) : Weights;
}

TMapFloors ParseFloors(pugi::xml_node Root)
{
    std::vector<TMapFloor> Floors;
    for (const pugi::xml_node Element : Root.children("floor")) {
        const TAttributes Floor(Element, {"sign", "hint", "method", "colors"});
        if (FloorSigns.find(Floor.Sign("sign")) != Floors.size())
            throw std::runtime_error(fmt::format("the floors must take the signs {} in this order", FloorSigns));
        Floors.push_back({Floor.Text("hint", MapTextLength), ParseWeights(Floor.Words("colors")),
                          Floor.Choice<TFillMethod>("method", MethodNames), TerritoryColors[Floors.size()]});
    }
    if (Floors.empty())
        throw std::runtime_error("there is no <floor>");
    return TMapFloors(std::move(Floors));
}

template <class TValue>
std::optional<TValue> Meaning(char Sign, std::string_view Signs)
{
    const std::size_t Index = Signs.find(Sign);
    return Index == Signs.npos ? std::nullopt : std::optional(static_cast<TValue>(Index));
}

/// Paints a drawing onto a map with the map editor's own brushes.
class TBoardReader {
public:
    TBoardReader(std::string_view Drawing, Fieldwright::TGameMap& Target)
        : Signs(ReadSignGrid(Drawing, CellPitch)), Map(Target)
    {}

    void Read()
    {
        Map.SetSize(Signs.Size());
        Map.Filler.FillMap(Map.Cells);
        for (const TPoint Pos : Signs.Positions())
            ReadCell(Pos);
        for (const TPoint Pos : Signs.Positions())
            if (SignAt(Pos) == RingSign && Map.Cells[Pos].Kind != TCellKind::SlotRing)
                throw TCellError(Pos, "a ring has no centre");
    }

private:
    char SignAt(TPoint Pos) const { return Signs.Contains(Pos) && !Signs[Pos].empty() ? Signs[Pos].front() : RockSign; }

    void ReadCell(TPoint Pos)
    {
        const char Sign = SignAt(Pos);
        if (Sign == RockSign || Sign == GapSign || Sign == PitSign)
            MakeHole(Pos, Sign);
        else if (const auto Floor = Meaning<int>(Sign, FloorSigns.substr(0, Map.Floors.Count())))
            Map.SetCellFloor(Pos, *Floor);
        else if (const auto Color = Meaning<TCellColor>(Sign, ColorSigns))
            Map.SetCellColor(Pos, *Color);
        else if (const auto Gem = Meaning<TSlotContent>(Sign, GemSigns))
            Map.PlaceGem(Pos, *Gem);
        else if (const auto Content = Meaning<TSlotContent>(Sign, SlotSigns))
            MakeSlot(Pos, *Content);
        else if (const auto Artifact = Meaning<TArtifactKind>(Sign, ArtifactSigns))
            Map.PlaceArtifact(Pos, *Artifact);
        else if (const auto Type = Meaning<TOriginType>(Sign, OriginSigns))
            MakeOrigin(Pos, *Type);
        else if (Sign != RingSign)
            throw TCellError(Pos, fmt::format("\"{}\" means nothing", Sign));
    }

    void MakeHole(TPoint Pos, char Sign)
    {
        Map.RemoveCell(Pos);
        if (Sign == GapSign)
            Map.MarkWall(Pos);
        else if (Sign == RockSign)
            Map.MarkSolidWall(Pos);
    }

    void MakeSlot(TPoint Pos, TSlotContent Content)
    {
        for (const TPoint Next : Neighbours(Pos))
            if (SignAt(Next) != RingSign || Map.Cells[Next].IsPartOfSlot())
                throw TCellError(Pos, "a large slot needs a ring of its own");
        Map.PlaceLargeSlot(Pos, Content);
    }

    void MakeOrigin(TPoint Pos, TOriginType Type)
    {
        Map.SetCellFloor(Pos, 0);
        Map.Origins.push_back({Pos, Type});
    }

    TGrid<std::string> Signs;
    Fieldwright::TGameMap& Map;
};

} // namespace

TMapSource ParseMapSource(pugi::xml_node Root)
{
    const TAttributes Attributes(Root, {"name", "gems", "bombs", "dynamite", "loose"});
    TRandom Random(FixedSeed);
    Fieldwright::TGameMap Map(Random);
    Map.Name = Attributes.Text("name", MapTextLength);
    Map.Author = ShippedAuthor;
    Map.RandomGems = Attributes.Number("gems", 0, HighestSetting);
    if (Attributes.Has("bombs"))
        Map.BombStrength = Attributes.Number("bombs", 1, HighestSetting);
    if (Attributes.Has("dynamite"))
        Map.DynamiteStrength = Attributes.Number("dynamite", 1, HighestSetting);
    Map.Floors = ParseFloors(Root);

    TBoardReader(Root.child_value("board"), Map).Read();
    if (CountOf(Map.Origins) < 2 || CountOf(Map.Origins) > MaxOrigins)
        throw std::runtime_error(fmt::format("a map needs 2 to {} origins", MaxOrigins));
    return {Map, Root.attribute("loose").as_bool()};
}

} // namespace Packer
