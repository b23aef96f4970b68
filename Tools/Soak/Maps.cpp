#include "Base/Lists.h"
#include "Game/Core/Rules/Board/GemPlacing.h"
#include "Soak/Commands.h"
#include "Soak/Simulation/Autoplay.h"
#include "Support/Scenarios/ShippedScenarios.h"

#include <fmt/format.h>
#include <mutex>

namespace Soak {
namespace {

using namespace Game;

constexpr int EqualLevel = 6;
constexpr double LeastFairShare = 0.5;
constexpr double GreatestFairShare = 1.5;

/// With fewer seeds, luck alone would push a fair map out of bounds.
constexpr int SeedsToJudgeBy = 100;

/// Players without magic take the origins in a random turn order. Returns the origin of each slot.
std::vector<int> SeatEquals(TCombat& Combat, const TCombatMap& Map, int FirstMover)
{
    std::vector<int> Order = Sequence(CountOf(Map.Origins));
    Combat.Random.Shuffle(Order);
    std::ranges::rotate(Order, std::ranges::find(Order, FirstMover));

    for (int Slot = 0; Slot < CountOf(Order); ++Slot) {
        const TMapOrigin& Origin = Map.Origins[Order[Slot]];
        TGamePlayer& Player = Combat.Players[Slot];
        Player.Active = true;
        Player.AILevel = EqualLevel;
        Player.Origin = Origin.Pos;
        Player.Flags.Guardian = Origin.Type == TOriginType::Golem;
    }
    PlaceGems(Combat, Map.RandomGems);
    Combat.Map.UpdatePlayerAreas();
    return Order;
}

/// The combats fought on one map, and who won them from where.
class TTrial {
public:
    explicit TTrial(const TCombatMap& Tried) : Map(Tried), Wins(Tried.Origins.size()) {}

    /// One combat for each origin, which has the first move in it. Runs on any thread.
    void Play(std::uint64_t Seed)
    {
        const TKeyCodes NoCodes;
        const TRuleBook NoMagic(NoCodes);
        TRandom Random(Seed);
        for (int FirstMover = 0; FirstMover < CountOf(Map.Origins); ++FirstMover) {
            TCombat Combat(NoMagic, Random);
            Require(Combat.LoadMap(WriteCombatMap(Map)), "the map is refused");
            const std::vector<int> Seats = SeatEquals(Combat, Map, FirstMover);
            const int Taken = PlayToEnd(Combat);
            Add(Combat, Seats, Taken);
        }
    }

    /// The wins of every origin that a wizard starts on, as multiples of an even share.
    std::vector<double> Shares() const
    {
        std::vector<double> Result;
        double Total = 0;
        for (int Origin = 0; Origin < CountOf(Map.Origins); ++Origin) {
            if (Map.Origins[Origin].Type != TOriginType::Golem) {
                Result.push_back(Wins[Origin]);
                Total += Wins[Origin];
            }
        }
        for (double& Share : Result)
            Share *= CountOf(Result) / std::max(Total, 1.0);
        return Result;
    }

    void Print(std::string_view Verdict) const
    {
        const double Count = std::max(Combats, 1);
        fmt::print("{:<16}{:>7.0f}{:>8.0f}{:>7.0f}%{:>7.0f}%  {:.2f}{}\n", Map.Name, Rounds / Count,
                   static_cast<double>(Ticks) / TicksPerSecond / Count, 100 * Claimed / Count,
                   100 * WithoutWinner / Count, fmt::join(Shares(), " "), Verdict);
    }

private:
    void Add(const TCombat& Combat, const std::vector<int>& Seats, int Taken)
    {
        const std::scoped_lock Lock(Guard);
        bool Won = false;
        for (const TGamePlayer& Player : Combat.Players.Active()) {
            Won |= Player.Flags.Winner;
            Wins[Seats[Player.Slot]] += Player.Flags.Winner;
            Claimed += Player.Usage.BoardShare;
        }
        ++Combats;
        WithoutWinner += !Won;
        Rounds += Combat.CombatRound;
        Ticks += Taken;
    }

    const TCombatMap& Map;
    std::mutex Guard;
    std::vector<int> Wins;
    int Combats = 0;
    int WithoutWinner = 0;
    int Rounds = 0;
    std::int64_t Ticks = 0;
    double Claimed = 0;
};

} // namespace

bool SoakMaps(const TSeeds& Seeds)
{
    fmt::print("{:<16}{:>7}{:>8}{:>8}{:>8}  wins of each origin, over its share\n", "map", "rounds", "seconds",
               "claimed", "golem");
    bool Sound = true;
    for (const auto& [Key, Map] : ReadShippedMaps()) {
        TTrial Trial(Map);
        Sound &= Seeds.PlayTogether(Key, [&](std::uint64_t Seed) { Trial.Play(Seed); });

        const auto [Least, Greatest] = std::ranges::minmax(Trial.Shares());
        const bool Unfair = Seeds.Count >= SeedsToJudgeBy && (Least < LeastFairShare || Greatest > GreatestFairShare);
        Trial.Print(Unfair ? "  UNFAIR" : "");
        Sound &= !Unfair;
    }
    return Sound;
}

} // namespace Soak
