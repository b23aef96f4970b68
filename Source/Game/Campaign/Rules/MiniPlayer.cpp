#include "Game/Campaign/Rules/MiniPlayer.h"

#include "Game/Core/Rules/Players/GameWizards.h"

namespace Game {
namespace {

constexpr int ProgressPerTick = 8;
constexpr int ArrivalProgress = 128;
constexpr int FootfallProgress = 140;

} // namespace

void TMiniPlayer::Become(int WizardIndex, const TWizard& Definition)
{
    Wizard = WizardIndex;
    Name = Definition.Name;
    Magic.Assign(Definition.Magic);
}

void TMiniPlayer::BeginStep(int Direction)
{
    Heading = Direction;
    StepFrom = Cell;
    StepTo = GetNeighbour(Cell, Direction);
    StepProgress = 0;
}

bool TMiniPlayer::AdvanceStep()
{
    if (!IsStepping())
        return false;

    const int Before = StepProgress;
    StepProgress = std::min(StepProgress + ProgressPerTick, FullStep);
    const bool Footfall = Before < FootfallProgress && StepProgress >= FootfallProgress;

    if (StepProgress >= ArrivalProgress)
        Cell = StepTo;
    if (StepProgress == FullStep) {
        StepProgress = AtRest;
        StepFrom = NoPoint;
        StepTo = NoPoint;
    }
    return Footfall;
}

} // namespace Game
