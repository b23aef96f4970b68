#pragma once

#include "Game/Core/Engine/GameTypes.h"

#include <initializer_list>

namespace Game {

/// The screens that have the menus' sea of stars behind them.
inline constexpr std::initializer_list<TGameMode> MenuModes{
    ModeMainMenu,   ModeWizardSetup,    ModeSelectScenario, ModeSaveGame, ModeLoadGame,
    ModeLoadFailed, ModeScenarioFailed, ModeCredits,        ModeUnlocked, ModeStory};

/// The screens that have the world map's sky behind them.
inline constexpr std::initializer_list<TGameMode> WorldModes{ModeWorldMap, ModeVersus, ModeCombatReport, ModeVictory,
                                                             ModeStatus,   ModeReward, ModeRankings};

} // namespace Game
