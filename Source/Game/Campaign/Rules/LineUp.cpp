#include "Game/Campaign/Rules/LineUp.h"

#include "Game/Campaign/Rules/AILevels.h"
#include "Game/Campaign/Rules/Campaign.h"

namespace Game {

void TLineUp::PlaceScenarioPlayers()
{
    Campaign.Players.Clear();
    std::vector<int> Pool = ShuffledWizardPool(Campaign.Book, Campaign.Random);

    if (const std::vector<int> HumanPool = HumanPlayableWizards(Campaign.Book, Pool); !HumanPool.empty()) {
        // Taking the first would leave the wizards that no human may lead too near the front of the pool.
        const int Wizard = Campaign.Random.Pick(HumanPool);
        AddPlayer(Wizard, PickFreeMinimapCell(), TControlKind::Mouse);
        std::erase(Pool, Wizard);
    }

    for (const int Wizard : Pool) {
        const TPoint Cell = PickFreeMinimapCell();
        if (Campaign.Players.Count() >= Campaign.Map.WizardCount || Cell == NoPoint)
            break;
        AddPlayer(Wizard, Cell, RandomOpponentKind());
    }
    AssignAILevels(Campaign);
}

TPoint TLineUp::PickFreeMinimapCell()
{
    std::vector<TPoint> StartCells;
    std::vector<TPoint> FreeCells;
    for (const TPoint Pos : Campaign.Map.Cells.Positions()) {
        const TMinimapCell& Cell = Campaign.Map.Cells[Pos];
        if (Cell.Present && Cell.StartMark)
            StartCells.push_back(Pos);
        else if (Cell.Present && !Campaign.Players.IsOccupiedByOther(-1, Pos))
            FreeCells.push_back(Pos);
    }

    const std::vector<TPoint>& Candidates = StartCells.empty() ? FreeCells : StartCells;
    return Candidates.empty() ? NoPoint : Campaign.Random.Pick(Candidates);
}

TControlKind TLineUp::RandomOpponentKind()
{
    if (Campaign.Map.IsEasyMode())
        return TControlKind::ComputerEasy;
    const int Weakest = Campaign.Map.IsHardMode() ? ComputerStrength(TControlKind::ComputerMedium) : 0;
    return ComputerKind(Weakest + Campaign.Random(ComputerKindCount - Weakest));
}

void TLineUp::AddPlayer(int Wizard, TPoint Cell, TControlKind Kind)
{
    TMiniPlayer Player{.ControlKind = Kind, .Cell = Cell};
    Player.Become(Wizard, *Campaign.Book.Wizards.GetWizard(Wizard));
    Campaign.Players.AddPlayer(std::move(Player));
}

bool TLineUp::IsWizardOffered(int Wizard) const
{
    return IsAvailableWizard(Campaign.Book, Wizard)
           && std::ranges::count(Campaign.Players, Wizard, &TMiniPlayer::Wizard) == 0;
}

bool TLineUp::CanJoinTeam(int Player, int Team) const
{
    return Team == NoTeam || Team == Campaign.Players[Player].Team
           || std::ranges::count(Campaign.Players, Team, &TMiniPlayer::Team) < Campaign.Map.MaxTeamSize;
}

bool TLineUp::CanUseControl(int Player, TControlKind Kind) const
{
    if (!IsHumanKind(Kind) || Campaign.Players[Player].IsHuman())
        return true;
    return AllowsHumans(Campaign.Players[Player])
           && std::ranges::count_if(Campaign.Players, &TMiniPlayer::IsHuman) < Campaign.Map.MaxHumans;
}

bool TLineUp::AllowsHumans(const TMiniPlayer& Player) const
{
    const TWizard* Wizard = Campaign.WizardOf(Player);
    return !Wizard || Wizard->IsHumanPlayable(Campaign.Book.CheatCodes);
}

void TLineUp::ChangeWizard(int Player, int Wizard)
{
    const TWizard* Definition = Campaign.Book.Wizards.GetWizard(Wizard);
    if (!Definition)
        return;

    TMiniPlayer& Changed = Campaign.Players[Player];
    Changed.Become(Wizard, *Definition);
    if (Changed.IsHuman() && !AllowsHumans(Changed))
        Changed.ControlKind = ComputerKind(Campaign.Random(ComputerKindCount));
}

bool TLineUp::Rename(int Player, std::string_view Name)
{
    const std::string Word(Name); // The name may be the player's own, which is about to change.
    Campaign.Players[Player].Name = Word;

    TRuleBook& Book = Campaign.Book;
    if (!Book.Wizards.IsCheatWord(Word, Book.KeyCodes, Book.CheatCodes) || Book.CheatCodes.Contains(Word))
        return false;

    Book.CheatCodes.AddUnique(Word);
    const int Revealed = Book.Wizards.IndexOfShowCheat(Word, Book.KeyCodes);
    ChangeWizard(Player, Revealed >= 0 ? Revealed : Campaign.Players[Player].Wizard);
    return true;
}

} // namespace Game
