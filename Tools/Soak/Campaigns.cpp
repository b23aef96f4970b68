#include "Base/Lists.h"
#include "Soak/Commands.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/CampaignPlayer.h"
#include "Soak/Simulation/RandomCombat.h"
#include "Support/Scenarios/SampleScenario.h"

#include <fmt/core.h>

namespace Soak {
namespace {

using namespace Game;

void ScatterWorldMap(TScenario& Scenario, TRandom& Random)
{
    Scenario.Cells = TGrid<TScenarioCell>({3 + Random(10), 2 + Random(7)});
    const bool WithStartCells = Random.Chance(0.5);
    for (const TPoint Pos : Scenario.Cells.Positions()) {
        // The first row is whole, so that there is always somewhere to walk; the rest may be in pieces.
        if (Pos.Y > 0 && Random.Chance(0.4))
            continue;
        Scenario.Cells[Pos] = {
            .Present = true,
            .StartMark = WithStartCells && Pos.Y == 0 && Random.Chance(0.3),
            .Region = Random.Chance(0.05) ? NoRegion : Random(Scenario.Regions.Count()),
            .Item = Random.Chance(0.4) ? static_cast<TMinimapItem>(Random(MinimapItemCount)) : NoItem,
        };
    }
}

/// The seed itself goes through every difficulty and starting magic in turn.
TSampleScenario MakeRandomScenario(std::uint64_t Seed, TRandom& Random)
{
    TSampleScenario Scenario;
    Scenario.Header = {
        .Title = Random.Chance(0.2) ? "Pyramid" : "Soak",
        .TriumphsToWin = 2 + Random(5),
        .InitialMagic = static_cast<TInitialMagic>(Seed / 5 % 5),
        .RewardInterval = 1 + Random(3),
        .Difficulty = static_cast<TScenarioDifficulty>(Seed % 5),
    };

    for (auto& [Key, Map] : Scenario.Maps)
        Map = MakeRandomMap(Random, {10 + Random(12), 8 + Random(10)}, CountOf(Map.Origins), 0.05f);
    for (int Index = 0; Index < Scenario.Regions.Count(); ++Index) {
        TRegion& Region = *Scenario.Regions.GetRegion(Index);
        Region.LandColors = static_cast<std::uint8_t>(Random.Chance(0.2) ? 0 : Random(1 << MagicColorCount));
        Region.Participation = static_cast<TParticipation>(Random(3));
        Random.Take(Region.MapNames);
    }
    ScatterWorldMap(Scenario, Random);
    return Scenario;
}

/// Any of the game's wizards, the hidden ones included, on the cells of the default line-up.
void FieldComputers(TCampaign& Campaign)
{
    TRandom& Random = Campaign.Random;
    const TMiniPlayers Proposed = std::exchange(Campaign.Players, {});
    std::vector<int> Wizards = Sequence(Campaign.Book.Wizards.Count());
    const int Count = 2 + Random(CountOf(Wizards) - 1);
    const bool WithTeams = Random.Chance(0.5);

    for (int Index = 0; Index < Count; ++Index) {
        Campaign.Players.AddPlayer({
            .Team = WithTeams ? Random(4) - 1 : NoTeam,
            .ControlKind = ComputerKind(Random(ComputerKindCount)),
            .Cell = Proposed[Index % Proposed.Count()].Cell,
        });
        Campaign.LineUp.ChangeWizard(Index, Random.Take(Wizards));
    }
}

void SaveAndReload(TCampaign& Campaign)
{
    TMiniPlayers Expected = Campaign.Players;
    for (TMiniPlayer& Player : Expected)
        Player.LastReward = TReward::None;
    const int Round = Campaign.Manager.CampaignRound;

    const TPath Slot = Campaign.Saves.Slots.SlotPath(0);
    Require(Campaign.Saves.SaveGameToFile(Slot, "Soak"), "the game cannot be saved");
    Campaign.Players.Clear();
    Require(Campaign.Saves.LoadGameFromFile(Slot), "the saved game does not load");
    Require(Campaign.Players == Expected && Campaign.Manager.CampaignRound == Round, "loading changed the game");
}

} // namespace

bool SoakCampaigns(const TSeeds& Seeds)
{
    int Rounds = 0;
    int LongestCampaign = 0;
    int Combats = 0;
    const bool Sound = Seeds.PlayEach([&](std::uint64_t Seed) {
        TCampaignPlayer Player(Seed);
        TCampaign& Campaign = Player.Campaign;
        for (int Spell = 0; Spell < Campaign.Book.Spells.Count(); ++Spell)
            Campaign.KeyCodes.AddKey(Campaign.Book.Spells.GetSpell(Spell)->UseCode);
        Require(Campaign.LoadScenario(MakeRandomScenario(Seed, Campaign.Random).Write(Player.Folder.Path)),
                "the scenario is refused");
        FieldComputers(Campaign);

        Player.PlayToVictory([&] { SaveAndReload(Campaign); });
        Rounds += Campaign.Manager.CampaignRound;
        LongestCampaign = std::max(LongestCampaign, Campaign.Manager.CampaignRound);
        Combats += Player.Combats;
    });
    fmt::print("{} combats in {} rounds; the longest campaign took {}\n", Combats, Rounds, LongestCampaign);
    return Sound;
}

} // namespace Soak
