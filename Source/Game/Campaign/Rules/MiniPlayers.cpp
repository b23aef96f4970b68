#include "Game/Campaign/Rules/MiniPlayers.h"

namespace Game {

std::vector<int> TMiniPlayers::InRegion(const TGameMinimap& Map, int Region) const
{
    std::vector<int> Found;
    for (int Index = 0; Index < Count(); ++Index)
        if (Players[Index].GetRegion(Map) == Region)
            Found.push_back(Index);
    return Found;
}

bool TMiniPlayers::IsOccupiedByOther(int Index, TPoint Cell) const
{
    for (int Other = 0; Other < Count(); ++Other)
        if (Other != Index && Players[Other].Cell == Cell)
            return true;
    return false;
}

void TMiniPlayers::RollDice(TRandom& Random)
{
    for (TMiniPlayer& Player : Players)
        Player.StepsLeft = Random(DiceSides) + 1;
}

void TMiniPlayers::StartRound()
{
    for (TMiniPlayer& Player : Players)
        Player.Finished = false;
    Current = 0;
}

bool TMiniPlayers::NextActive()
{
    if (!GetPlayer(Current))
        Current = 0;

    for (int Ahead = 0; Ahead < Count(); ++Ahead) {
        const int Candidate = (Current + Ahead) % Count();
        if (Players[Candidate].CanMove()) {
            Current = Candidate;
            return true;
        }
    }
    return false;
}

bool TMiniPlayers::AllFinished() const
{
    return TurnPhase == TTurnPhase::Choosing && std::ranges::none_of(Players, &TMiniPlayer::CanMove);
}

int TMiniPlayers::MostTriumphs() const
{
    int Most = 0;
    for (const TMiniPlayer& Player : Players)
        Most = std::max(Most, Player.Triumphs);
    return Most;
}

bool TMiniPlayers::IsCampaignDecided(int TriumphsToWin) const
{
    const int Most = MostTriumphs();
    if (Most < TriumphsToWin)
        return false;

    const TMiniPlayer* Leader = nullptr;
    for (const TMiniPlayer& Player : Players) {
        if (Player.Triumphs != Most)
            continue;
        if (Leader && (Leader->Team == NoTeam || Leader->Team != Player.Team))
            return false;
        Leader = &Player;
    }
    return Leader != nullptr;
}

float TMiniPlayers::MeanAIStrength() const
{
    int Computers = 0;
    int Strength = 0;
    for (const TMiniPlayer& Player : Players) {
        if (!Player.IsHuman()) {
            ++Computers;
            Strength += ComputerStrength(Player.ControlKind);
        }
    }
    return Computers > 0 ? Ratio(Strength, Computers * (ComputerKindCount - 1)) : 0.5f;
}

int TMiniPlayers::GetHumanWizard() const
{
    if (Players.empty())
        return -1;

    const TMiniPlayer& Mover = Players[GetPlayer(Current) ? Current : 0];
    const auto FirstHuman = std::ranges::find_if(Players, &TMiniPlayer::IsHuman);
    return Mover.IsHuman() || FirstHuman == Players.end() ? Mover.Wizard : FirstHuman->Wizard;
}

} // namespace Game
