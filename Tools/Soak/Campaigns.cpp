#include "Base/Lists.h"
#include "Game/Campaign/Rules/Campaign.h"
#include "Platform/Store/UserStore.h"
#include "Shared/Archive/ArchiveAccess.h"
#include "Shared/Text/GameMsgs.h"
#include "Soak/Commands.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/RandomCombat.h"
#include "Support/Scenarios/SampleScenario.h"
#include "Support/TemporaryFolder.h"

#include <fmt/core.h>

namespace Soak {
namespace {

using namespace Game;

constexpr int MostRounds = 500;
constexpr int MostTicksInARound = 200'000;

void Require(bool Holds, const char* Complaint)
{
    if (!Holds)
        throw TBrokenRule(Complaint);
}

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

/// Fights a campaign's combats as they come, and sends every round through a saved game.
class TCampaignPlayer : public TCampaignListener {
public:
    explicit TCampaignPlayer(TCampaign& Played) : Campaign(Played) { Campaign.SetListener(this); }
    ~TCampaignPlayer() override { Campaign.SetListener(nullptr); }

    void PlayToVictory()
    {
        Campaign.Manager.NewCampaign();
        while (PlayRound()) {
            Require(Campaign.Manager.CampaignRound <= MostRounds, "nobody ever wins");
            SaveAndReload();
        }
        Require(Campaign.Players[Winner].Triumphs >= Campaign.Map.TriumphsToWin, "the winner is short of triumphs");
    }

    int Combats = 0;

private:
    void CombatPrepared() override { CombatDue = true; }
    void CampaignWon(int Player) override { Winner = Player; }

    /// Plays up to the next roll of the dice; false when a victory comes first.
    bool PlayRound()
    {
        const int Round = Campaign.Manager.CampaignRound;
        for (int Tick = 0; Winner < 0 && Campaign.Manager.CampaignRound == Round; ++Tick) {
            Require(Tick < MostTicksInARound, "a round never ends");
            Campaign.Tick();
            if (std::exchange(CombatDue, false)) {
                PlayToEnd(Campaign.Combat);
                ++Combats;
            }
        }
        return Winner < 0;
    }

    void SaveAndReload()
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

    TCampaign& Campaign;
    bool CombatDue = false;
    int Winner = -1;
};

} // namespace

bool SoakCampaigns(const TSeeds& Seeds)
{
    TKeyCodes KeyCodes;
    TRuleBook Book(KeyCodes);
    TGameMessages Phrases;
    TArchiveAccess Archives(FindProgramFolder());
    if (!Phrases.LoadFromPath(Archives, "/wizards.data | phrases.txt") || !LoadRuleBook(Book, Archives, Phrases)) {
        fmt::print("The game's spells and wizards cannot be read.\n");
        return false;
    }
    for (int Spell = 0; Spell < Book.Spells.Count(); ++Spell)
        KeyCodes.AddKey(Book.Spells.GetSpell(Spell)->UseCode);

    int Rounds = 0;
    int LongestCampaign = 0;
    int Combats = 0;
    const bool Sound = Seeds.PlayEach([&](std::uint64_t Seed) {
        const TTemporaryFolder Folder;
        TUserStore Store(Folder / "store");
        TRandom Random(Seed);
        TCombat Combat(Book, Random);
        TCampaign Campaign({Book, KeyCodes, Store, Phrases, Combat, Folder.Path});
        Require(Campaign.LoadScenario(MakeRandomScenario(Seed, Random).Write(Folder.Path)), "the scenario is refused");
        FieldComputers(Campaign);

        TCampaignPlayer Player(Campaign);
        Player.PlayToVictory();
        Rounds += Campaign.Manager.CampaignRound;
        LongestCampaign = std::max(LongestCampaign, Campaign.Manager.CampaignRound);
        Combats += Player.Combats;
    });
    fmt::print("{} combats in {} rounds; the longest campaign took {}\n", Combats, Rounds, LongestCampaign);
    return Sound;
}

} // namespace Soak
