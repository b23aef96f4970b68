#pragma once

#include "Game/Campaign/Rules/GameMinimap.h"
#include "Game/Core/Rules/CombatSettings.h"
#include "Game/Core/Rules/Players/GamePlayer.h"

namespace Game {

struct TWizard;

/// Who leads a pawn: a human on one of the three devices, or the computer at one of three strengths.
enum class TControlKind { Mouse, Keyboard, Keypad, ComputerEasy, ComputerMedium, ComputerInsane };

inline constexpr int ControlKindCount = 6;
inline constexpr int ComputerKindCount = 3;

constexpr bool IsHumanKind(TControlKind Kind)
{
    return Kind < TControlKind::ComputerEasy;
}

/// 0 for the easy computer up to 2 for the strongest.
constexpr int ComputerStrength(TControlKind Kind)
{
    return static_cast<int>(Kind) - static_cast<int>(TControlKind::ComputerEasy);
}

constexpr TControlKind ComputerKind(int Strength)
{
    return static_cast<TControlKind>(static_cast<int>(TControlKind::ComputerEasy) + Strength);
}

/// What a player that lags behind may receive between rounds.
enum class TReward { None = -1, Spell, FastStart, Triumph, Capacity, Refill };

inline constexpr int TeamCount = 9;
inline constexpr int DiceSides = 6;
inline constexpr int NoSteps = -1;
inline constexpr int AtRest = -1;
inline constexpr int FullStep = 255;

/// A wizard of the campaign: a pawn on the world map, and all that it carries from combat to combat.
struct TMiniPlayer {
    std::string Name;
    int Wizard = -1;
    TPlayerMagic Magic;
    TPlayerUsage Usage;
    int Team = NoTeam;
    TControlKind ControlKind = TControlKind::Mouse;

    // How it fights, as `AssignAILevels` last derived from the control kind.
    int AILevel = HumanLevel;
    TInputDevice InputDevice = TInputDevice::Mouse;

    TPoint Cell = NoPoint;
    TPoint StepFrom = NoPoint;
    TPoint StepTo = NoPoint;
    int StepProgress = AtRest; ///< 0..255 while it walks from `StepFrom` to `StepTo`.
    int Heading = 0;           ///< The direction of its last step.
    int StepsLeft = NoSteps;
    bool Finished = false; ///< It has moved this round.

    int Triumphs = 0;
    int FastStartStock = 0; ///< Extra steps that it may add to a roll.

    // Not saved.
    int Rank = -1;
    TReward LastReward = TReward::None;
    int PickerRingPosition = 4;

    bool IsHuman() const { return IsHumanKind(ControlKind); }
    bool IsComputer() const { return AILevel != HumanLevel; }
    bool IsStepping() const { return StepProgress != AtRest; }
    bool CanMove() const { return !Finished && StepsLeft >= 0; }
    int GetRegion(const TGameMinimap& Map) const { return Map.RegionAt(Cell); }

    /// Takes on a wizard's name and starting magic.
    void Become(int WizardIndex, const TWizard& Definition);

    void BeginStep(int Direction);

    /// One tick of the step under way; true on the tick at which the footfall is heard.
    bool AdvanceStep();

    bool operator==(const TMiniPlayer&) const = default;
};

} // namespace Game
