#include "Base/Lists.h"
#include "Soak/Commands.h"
#include "Soak/Simulation/Autoplay.h"
#include "Soak/Simulation/CampaignPlayer.h"
#include "Support/Scenarios/ShippedScenarios.h"

#include <fmt/format.h>
#include <mutex>

namespace Soak {
namespace {

using namespace Game;

/// Who plays in the human's place.
constexpr TControlKind StandInKind = ComputerKind(1);

/// The codes of the scenarios that must have been won before this one opens.
void GrantCodesBefore(const TShippedScenario& Wanted, const std::vector<TShippedScenario>& All, TKeyCodes& Codes)
{
    const std::string& Needed = Wanted.Header.PlayCode;
    for (const TShippedScenario& Earlier : All) {
        if (!Needed.empty() && Earlier.Header.GiveCode == Needed) {
            Codes.AddKey(Needed);
            GrantCodesBefore(Earlier, All, Codes);
        }
    }
}

/// Every spell and any of the wizards, the secret ones included, as for someone who has finished the game.
void OpenEverything(TCampaign& Campaign, const std::vector<TShippedScenario>& All)
{
    for (const TShippedScenario& Scenario : All)
        Campaign.KeyCodes.AddKey(Scenario.Header.GiveCode);

    std::vector<int> Wizards = Sequence(Campaign.Book.Wizards.Count());
    for (TMiniPlayer& Player : Campaign.Players) {
        const int Wizard = Campaign.Random.Take(Wizards);
        Player.Become(Wizard, *Campaign.Book.Wizards.GetWizard(Wizard));
    }
}

/// How long the campaigns of one scenario took.
struct TScenarioTally {
    void Add(const TCampaignPlayer& Played, bool StandInWon)
    {
        Rounds.push_back(Played.Campaign.Manager.CampaignRound);
        Combats += Played.Combats;
        Minutes += Played.Ticks / (60.0 * TicksPerSecond);
        StandInWins += StandInWon;
    }

    void Print(const TScenarioHeader& Header)
    {
        if (Rounds.empty())
            return;
        std::ranges::sort(Rounds);
        const double Count = CountOf(Rounds);
        fmt::print("{:<22}{:>8}{:>7}{:>7}{:>7}{:>9.1f}{:>9.0f}{:>9.0f}%\n", Header.Title, Header.WizardCount,
                   Rounds.front(), Rounds[Rounds.size() / 2], Rounds.back(), Combats / Count, Minutes / Count,
                   100 * StandInWins / Count);
    }

    std::vector<int> Rounds;
    int Combats = 0;
    int StandInWins = 0;
    double Minutes = 0;
};

/// What the wizards won and cast, over all scenarios.
class TMagicTally {
public:
    void Add(const TCampaign& Campaign, const TMiniPlayer& Winner)
    {
        const TSpellEntries& Spells = Campaign.Book.Spells;
        for (int Spell = 0; Spell < Spells.Count(); ++Spell)
            Casts.try_emplace(Spells.GetSpell(Spell)->Key);

        for (const TMiniPlayer& Player : Campaign.Players) {
            TRecord& Record = Wizards[Campaign.WizardOf(Player)->Key];
            ++Record.Campaigns;
            Record.Victories += &Player == &Winner;
            Record.EvenShare += 1.0 / Campaign.Players.Count();
            Record.Combats += Player.Usage.CombatsPlayed;
            Record.CombatsWon += Player.Usage.CombatsWon;
            for (const int Spell : Player.Usage.SpellsCast)
                ++Casts[Spells.GetSpell(Spell)->Key];
        }
    }

    void Print() const
    {
        fmt::print("\n{:<14}{:>10}{:>6}{:>12}{:>13}\n", "wizard", "campaigns", "won", "over share", "combats won");
        for (const auto& [Key, Record] : Wizards)
            fmt::print("{:<14}{:>10}{:>6}{:>12.2f}{:>12}%\n", Key, Record.Campaigns, Record.Victories,
                       Record.Victories / Record.EvenShare, 100 * Record.CombatsWon / std::max(Record.Combats, 1));

        fmt::print("\n{:<14}{:>10}\n", "spell", "casts");
        for (const auto& [Key, Count] : Casts)
            fmt::print("{:<14}{:>10}\n", Key, Count);
    }

private:
    struct TRecord {
        int Campaigns = 0;
        int Victories = 0;
        double EvenShare = 0;
        int Combats = 0;
        int CombatsWon = 0;
    };

    std::map<std::string, TRecord> Wizards;
    std::map<std::string, int> Casts;
};

/// Odd seeds meet a scenario as a new player does, even ones with everything open.
void SetUp(TCampaign& Campaign, const TShippedScenario& Scenario, const std::vector<TShippedScenario>& All,
           std::uint64_t Seed)
{
    GrantCodesBefore(Scenario, All, Campaign.KeyCodes);
    Require(Campaign.LoadScenario(Scenario.File), "the scenario is refused");
    if (Seed % 2 == 0)
        OpenEverything(Campaign, All);
    Campaign.Players[0].ControlKind = StandInKind;
}

} // namespace

bool SoakScenarios(const TSeeds& Seeds)
{
    bool Sound = SoakMaps(Seeds);

    fmt::print("\n{:<22}{:>8}{:>21}{:>9}{:>9}{:>10}\n", "scenario", "wizards", "rounds: min mid max", "combats",
               "minutes", "stand-in");
    const std::vector<TShippedScenario> All = ReadShippedScenarios();
    TMagicTally Magic;
    std::mutex Guard;
    for (const TShippedScenario& Scenario : All) {
        TScenarioTally Tally;
        Sound &= Seeds.PlayTogether(Scenario.Header.Title, [&](std::uint64_t Seed) {
            TCampaignPlayer Player(Seed);
            // Otherwise one seed would draw the same wizards and dice for every scenario.
            Player.Random = TRandom(Player.Random.Bits() + (&Scenario - All.data()));
            SetUp(Player.Campaign, Scenario, All, Seed);
            const int StandIn = Player.Campaign.Players[0].Wizard;
            const TMiniPlayer& Winner = Player.PlayToVictory();

            const std::scoped_lock Lock(Guard);
            Tally.Add(Player, Winner.Wizard == StandIn);
            Magic.Add(Player.Campaign, Winner);
        });
        Tally.Print(Scenario.Header);
    }
    Magic.Print();
    return Sound;
}

} // namespace Soak
