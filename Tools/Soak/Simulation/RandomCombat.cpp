#include "Soak/Simulation/RandomCombat.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Board/GemPlacing.h"
#include "Game/Core/Rules/Magic/AbundanceSpell.h"
#include "Game/Core/Rules/Magic/CounterSpell.h"
#include "Game/Core/Rules/Magic/GameSpells.h"
#include "Game/Core/Rules/Magic/SpellRules.h"
#include "Game/Core/Rules/RandomDraws.h"

namespace Soak {
namespace {

using namespace Game;

constexpr int LargestSide = 64;
constexpr int WallLength = 4;

TWizard MakeWizard(const std::string& Key, const std::vector<TMagicColor>& Colors,
                   std::vector<TWizardAbility> Abilities)
{
    TWizard Wizard{.Key = Key, .Name = Key, .Abilities = std::move(Abilities)};
    for (const TMagicColor Color : Colors) {
        Wizard.Magic.SetCapacity(Color, 4);
        Wizard.Magic.SetAmount(Color, 3);
    }
    return Wizard;
}

void AddWall(TGrid<TMapCell>& Cells, TPoint Start, int Direction)
{
    TPoint Pos = Start;
    for (int Laid = 0; Laid < WallLength && Cells.Contains(Pos); ++Laid) {
        Cells[Pos] = {.Present = false, .WallMark = true};
        Pos = GetNeighbour(Pos, Direction);
    }
}

/// The ring of a large slot is left to the repair that every loaded map goes through.
void AddFeature(TRandom& Random, TGrid<TMapCell>& Cells, TPoint Pos)
{
    const TCellColor Color = RandomCellColor(Random);
    const int Kind = Random(10);
    if (Kind < 3)
        Cells[Pos] = {.Present = false, .SolidWallMark = Kind == 0};
    else if (Kind < 4)
        AddWall(Cells, Pos, Random(HexDirection::Count));
    else if (Kind < 5)
        Cells[Pos] = {
            .Kind = TCellKind::SlotCentre, .HasGem = true, .Color = Color, .Variant = Random(SlotContentCount)};
    else
        Cells[Pos] = {.Kind = TCellKind::Artifact, .Color = Color, .Variant = Random(ArtifactKindCount)};
}

/// Small boards come up most, since they are quick and full of corner cases.
int RandomSide(TRandom& Random)
{
    return 1 + Random(Random.Chance(0.15) ? LargestSide : LargestSide / 3);
}

void AddCampaignTraits(TCombat& Combat, TGamePlayer& Player)
{
    TRandom& Random = Combat.Random;
    Player.Team = Random.Chance(0.4) ? Random(3) : NoTeam;
    Player.Flags.FreeRefill = Random.Chance(0.5);
    if (Random.Chance(0.25))
        return;

    Player.MiniPlayerIndex = CountOf(Combat.Pawns);
    Combat.Pawns.push_back({.ControlKind = Temperament::Gentle + Random(3), .Triumphs = Random(5)});
    if (Random.Chance(0.1))
        TCounterSpell(Combat).GrantRandomEnchantment(Player.Slot);
    if (Random.Chance(0.05))
        TAbundance(Combat).GrowByMapSize(Player.Slot);
}

} // namespace

TRuleBook MakeSampleBook(const TKeyCodes& KeyCodes)
{
    TRuleBook Book(KeyCodes);
    for (const std::string_view Key : AllSpellKeys()) {
        const int Index = Book.Spells.Count();
        TSpellEntry Spell{
            .Key = std::string(Key), .Text = std::string(Key), .Class = static_cast<TSpellClass>(Index % 3)};
        Spell.Cost[MagicColors[Index % MagicColorCount]] = 1 + Index % 2;
        Book.Spells.Add(Spell);
    }

    using enum TMagicColor;
    const std::vector AllColors(MagicColors.begin(), MagicColors.end());
    Book.Wizards.Add(MakeWizard("Plain", AllColors, {}));
    Book.Wizards.Add(MakeWizard("Master", {Yellow, Blue, Green}, {TWizardAbility::ColorMastery}));
    Book.Wizards.Add(MakeWizard("Quick", {Purple, Green}, {TWizardAbility::Quickening}));
    Book.Wizards.Add(MakeWizard("GolemRed", {Red}, {TWizardAbility::DoomMastery}));
    Book.Wizards.Add(MakeWizard("Velunia", AllColors, {}));
    return Book;
}

TCombatMap MakeRandomMap(TRandom& Random, TPoint Size, int Origins, float Clutter)
{
    TCombatMap Map;
    Map.Floors.Add(Random);
    Map.Cells = TGrid<TMapCell>(Size, {.Floor = 0});
    TCellList Positions;
    for (const TPoint Pos : Map.Cells.Positions()) {
        Positions.push_back(Pos);
        if (Random.Chance(Clutter))
            AddFeature(Random, Map.Cells, Pos);
    }
    for (const TPoint Pos : DrawSample(Random, Positions, Origins)) {
        if (!Map.Cells[Pos].Present)
            Map.Cells[Pos] = {.Floor = 0};
        Map.Origins.push_back({Pos});
    }
    return Map;
}

void SetUpCombat(TCombat& Combat, TCombatMap Map, const std::vector<int>& Levels)
{
    Combat.LoadMap(std::move(Map));
    Combat.Origins.ShufflePools();
    for (int Slot = 0; Slot < std::min(CountOf(Levels), Combat.Origins.Count()); ++Slot) {
        SetupSlot(Combat, Slot, Combat.Random(Combat.Book.Wizards.Count()));
        TGamePlayer& Player = Combat.Players[Slot];
        Player.AILevel = Levels[Slot];
        Player.Origin = Combat.Origins.PickOrigin();
        Player.Magic.KnownSpells = Sequence(Combat.Book.Spells.Count());
    }
    PlaceGems(Combat, Combat.Map.RandomGems);
    Combat.Map.UpdatePlayerAreas();
}

void SetUpRandomCombat(TCombat& Combat)
{
    TRandom& Random = Combat.Random;
    Combat.Pawns.clear();
    Combat.Settings = {.Difficulty = Random(),
                       .EasyMode = Random.Chance(0.2),
                       .HardMode = Random.Chance(0.2),
                       .NoSpellMode = Random.Chance(0.05),
                       .MultiCore = Random.Chance(0.5),
                       .LowQuality = Random.Chance(0.2)};

    std::vector<int> Levels(1 + Random(Random.Chance(0.3) ? SlotCount : 4));
    std::ranges::generate(Levels, [&] { return Random(HighestAILevel + 1); });
    const TPoint Size{RandomSide(Random), RandomSide(Random)};
    TCombatMap Map = MakeRandomMap(Random, Size, CountOf(Levels), Random.Pick(std::array{0.0f, 0.02f, 0.06f, 0.2f}));
    Map.Floors.GetItem(0)->Method = static_cast<TFillMethod>(Random(FillMethodCount));
    Map.RandomGems = Random(Size.X * Size.Y / 8 + 2);
    Map.BombStrength = Random(16);
    Map.DynamiteStrength = Random(20);
    SetUpCombat(Combat, std::move(Map), Levels);

    for (TGamePlayer& Player : Combat.Players.Active())
        AddCampaignTraits(Combat, Player);
    TCounterSpell(Combat).ApplyHandicapRefills();
    Combat.Map.UpdatePlayerAreas();
}

} // namespace Soak
