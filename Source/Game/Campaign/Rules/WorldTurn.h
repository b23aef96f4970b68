#pragma once

namespace Game {

class TCampaign;
struct TMiniPlayer;

/// Moves the pawns one after the other, in step with the dice and the action menus that show it.
class TWorldTurn {
public:
    explicit TWorldTurn(TCampaign& Owner) : Campaign(Owner) {}

    void TurnStep();

    /// A human's answer to the action menu: walks on by up to so many steps from the stock, and
    /// ends the move. Ignored at any other time.
    void UseFastStartSteps(int Steps);

private:
    TMiniPlayer& Mover();
    void BeginMove();
    void WalkRoll();
    void Arrive();
    void Leave();
    void Walk();

    TCampaign& Campaign;
};

} // namespace Game
