#include "Game/Core/Rules/Players/GamePlayer.h"

#include "Base/Lists.h"
#include "Game/Core/Rules/Players/GameWizards.h"

namespace Game {

bool TGamePlayer::IsColoredGolem(const TWizards& Wizards) const
{
    const TWizard* Wizard = Wizards.GetWizard(WizardIndex);
    return Wizard && Wizard->IsColoredGolem();
}

bool TGamePlayer::IsVeluniaWizard(const TWizards& Wizards) const
{
    const TWizard* Wizard = Wizards.GetWizard(WizardIndex);
    return Wizard && Wizard->IsVelunia();
}

TCellColor TGamePlayer::GetBestGainColor() const
{
    const int Best = std::ranges::max(MoveGains);
    return Best == Unavailable ? NoColor : IndexOf(MoveGains, Best);
}

bool TGamePlayer::HasSingleOption() const
{
    return CountWhere(MoveGains, [](int Gain) { return Gain > 0; }) <= 1;
}

void TGamePlayer::EnableColor(TCellColor Color)
{
    if (IsCellColor(Color))
        MoveGains[Color] = std::max(MoveGains[Color], 0);
}

void TGamePlayer::DisableColor(TCellColor Color)
{
    if (IsCellColor(Color))
        MoveGains[Color] = Unavailable;
}

void TGamePlayer::ClearFrontiers()
{
    for (TCellList& Frontier : Frontiers)
        Frontier.clear();
}

void TGamePlayer::AddToFrontier(TCellColor Color, TPoint Pos)
{
    Frontiers[Color].push_back(Pos);
    ++MoveGains[Color];
}

TCellList TGamePlayer::WholeFrontier() const
{
    TCellList Cells;
    for (const TCellList& Frontier : Frontiers)
        Cells.insert(Cells.end(), Frontier.begin(), Frontier.end());
    return Cells;
}

void TGamePlayer::ResetTurnGain()
{
    AreaAtLastTurnEnd.reset();
    LastGain = 0;
}

void TGamePlayer::CloseTurnGain()
{
    if (AreaAtLastTurnEnd)
        LastGain = std::max(Area - *AreaAtLastTurnEnd, 0);
    AreaAtLastTurnEnd = Area;
}

} // namespace Game
