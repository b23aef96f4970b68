#pragma once

#include <string>

namespace Game {

/// What a combat needs to know of the program and of the scenario around it.
struct TCombatSettings {
    float Difficulty = 0.5f;
    bool EasyMode = false;
    bool HardMode = false;
    bool NoSpellMode = false; ///< Computer players never cast.
    std::string GiveCode;     ///< The progress code that the scenario grants.
    bool QuickPlay = false;
    bool MultiCore = false;  ///< The two best computer levels search on threads.
    bool LowQuality = false; ///< Waves have no effects.
};

/// The control kinds of computer-led pawns. Those below them are the human ones.
namespace Temperament {
constexpr int Gentle = 3;
constexpr int Steady = 4;
constexpr int Fierce = 5;
} // namespace Temperament

constexpr int MaxFastStartStock = 3;

/// How a world-map player stands in the campaign. Rewards may raise its triumphs and its stock.
struct TPawnStanding {
    int ControlKind = 0;
    int Triumphs = 0;
    int FastStartStock = 0;
    int Item = -1; ///< The world-map item it stands on, for the reports.
};

} // namespace Game
