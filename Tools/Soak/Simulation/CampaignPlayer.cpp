#include "Soak/Simulation/CampaignPlayer.h"

#include "Shared/Archive/ArchiveAccess.h"
#include "Soak/Simulation/Autoplay.h"

namespace Soak {
namespace {

constexpr int MostRounds = 500;
constexpr int MostTicksOnTheWorldMap = 200'000;

} // namespace

TCampaignPlayer::TCampaignPlayer(std::uint64_t Seed) : Random(Seed)
{
    TArchiveAccess Archives(FindProgramFolder());
    Require(Phrases.LoadFromPath(Archives, "/wizards.data | phrases.txt") && LoadRuleBook(Book, Archives, Phrases),
            "the game's spells and wizards cannot be read");
    Campaign.SetListener(this);
}

TCampaignPlayer::TCampaignPlayer(std::uint64_t Seed, const Game::TRuleBook& Rules)
    : KeyCodes(Rules.KeyCodes), Random(Seed)
{
    Book.Spells = Rules.Spells;
    Book.Wizards = Rules.Wizards;
    Campaign.SetListener(this);
}

const Game::TMiniPlayer& TCampaignPlayer::PlayToVictory(const std::function<void()>& BetweenRounds)
{
    Campaign.Manager.NewCampaign();
    while (PlayRound()) {
        Require(Campaign.Manager.CampaignRound <= MostRounds, "nobody ever wins");
        BetweenRounds();
    }
    Require(Campaign.Players[Winner].Triumphs >= Campaign.Map.TriumphsToWin, "the winner is short of triumphs");
    return Campaign.Players[Winner];
}

bool TCampaignPlayer::PlayRound()
{
    const int Round = Campaign.Manager.CampaignRound;
    for (int Tick = 0; Winner < 0 && Campaign.Manager.CampaignRound == Round; ++Tick, ++Ticks) {
        Require(Tick < MostTicksOnTheWorldMap, "a round never ends");
        Campaign.Tick();
        if (std::exchange(CombatDue, false)) {
            Ticks += PlayToEnd(Combat);
            ++Combats;
        }
    }
    return Winner < 0;
}

void TCampaignPlayer::OpenActionMenu(int Player)
{
    Campaign.Turn.UseFastStartSteps(Random(Campaign.Players[Player].FastStartStock + 1));
}

} // namespace Soak
