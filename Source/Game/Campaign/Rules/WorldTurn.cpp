#include "Game/Campaign/Rules/WorldTurn.h"

#include "Game/Campaign/Rules/Campaign.h"
#include "Game/Campaign/Rules/PawnRoute.h"

namespace Game {
namespace {

TPawnRoute RouteOfMover(TCampaign& Campaign)
{
    TMiniPlayers& Players = Campaign.Players;
    if (int& Heading = Players[Players.Current].Heading; Heading == NoHeading)
        Heading = Campaign.Random(HexDirection::Count);
    return {Campaign.Map, Players, Players.Current};
}

} // namespace

void TWorldTurn::TurnStep()
{
    for (TMiniPlayer& Player : Campaign.Players)
        if (Player.AdvanceStep())
            Campaign.Listener().PawnMoved();

    switch (Campaign.Players.TurnPhase) {
    case TTurnPhase::Choosing: return BeginMove();
    case TTurnPhase::Walking: return WalkRoll();
    case TTurnPhase::Arrived: return Arrive();
    case TTurnPhase::Leaving: return Leave();
    }
}

void TWorldTurn::UseFastStartSteps(int Steps)
{
    if (Campaign.Players.TurnPhase != TTurnPhase::Arrived)
        return;

    TMiniPlayer& Player = Mover();
    if (const int Granted = std::min(Steps, Player.FastStartStock); Granted > 0) {
        Player.FastStartStock -= Granted;
        Player.StepsLeft = Granted;
        Player.Finished = false;
    }
    Campaign.Players.TurnPhase = TTurnPhase::Leaving;
}

TMiniPlayer& TWorldTurn::Mover()
{
    return Campaign.Players[Campaign.Players.Current];
}

void TWorldTurn::BeginMove()
{
    if (!Campaign.Players.NextActive())
        return;

    TMiniPlayer& Player = Mover();
    const int Bonus = Player.IsComputer() ? RouteOfMover(Campaign).DecideFastStart() : 0;
    Player.StepsLeft += Bonus;
    Player.FastStartStock -= Bonus;

    if (TCampaignListener& Listener = Campaign.Listener(); !Listener.IsDiceVisible()) {
        Listener.ShowDice({.Player = Campaign.Players.Current, .Steps = Player.StepsLeft, .Bonus = Bonus});
        Listener.SetDiceRemaining(Player.StepsLeft + 1);
    }
    Campaign.Players.TurnPhase = TTurnPhase::Walking;
}

void TWorldTurn::WalkRoll()
{
    if (!Campaign.Listener().IsRollShown())
        return;

    const TMiniPlayer& Player = Mover();
    Campaign.Listener().SetDiceRemaining(Player.IsStepping() ? Player.StepsLeft : Player.StepsLeft + 1);
    if (Player.CanMove())
        Walk();
    else
        Campaign.Players.TurnPhase = TTurnPhase::Arrived;
}

void TWorldTurn::Arrive()
{
    TCampaignListener& Listener = Campaign.Listener();
    const bool Human = !Mover().IsComputer();
    Listener.HideDice(Human);
    if (Listener.IsDiceVisible())
        return;

    if (Human)
        Listener.OpenActionMenu(Campaign.Players.Current);
    else
        Campaign.Players.TurnPhase = TTurnPhase::Choosing;
}

void TWorldTurn::Leave()
{
    if (Campaign.Listener().IsActionMenuOpen())
        Campaign.Listener().CloseActionMenus();
    else if (Mover().CanMove())
        Walk();
    else
        Campaign.Players.TurnPhase = TTurnPhase::Choosing;
}

void TWorldTurn::Walk()
{
    TMiniPlayer& Player = Mover();
    if (Player.IsStepping())
        return;

    const TPawnRoute Route = RouteOfMover(Campaign);
    if (!Route.LeadsAnywhere()) {
        Player.StepsLeft = NoSteps;
    } else if (!Campaign.Players.IsSharingCell(Campaign.Players.Current)) {
        --Player.StepsLeft;
        if (Player.StepsLeft >= 0)
            Campaign.Listener().StepSpent();
    }

    if (Player.StepsLeft < 0)
        Player.Finished = true;
    else
        Player.BeginStep(Route.NextOpenDirection(Player.Cell, Player.Heading));
}

} // namespace Game
