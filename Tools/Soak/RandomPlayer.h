#pragma once

#include "Support/Game/GameHarness.h"

#include <map>

namespace Soak {

/// Plays the whole game as a restless child would: clicks, keys, typing and resizes at any moment, with
/// frames that come late or not at all. It mostly aims at icons, and so gets through whole campaigns.
class TRandomPlayer {
public:
    explicit TRandomPlayer(std::uint64_t Seed);

    /// Throws when the game stays on one screen whatever is done.
    void Play(int Ticks);

    /// For each screen that was reached, how often and for how long.
    void PrintVisits() const;

private:
    struct TVisits {
        int Count = 0;
        int Ticks = 0;
    };

    void InstallScenarios();
    void StartGame();
    void PassTime(int Ticks);

    void Act();

    /// Hands every wizard to a human. Random moves seldom beat the computer, and only a human unlocks anything.
    void InviteFriends();
    void Click();
    void PressKey();
    void TypeSomething();
    void Resize();

    /// What there is to click on the present screen; a place that leads on is listed more often.
    std::vector<TVec2> Targets();
    std::vector<TVec2> MenuTargets(Game::TMenuScreen& Menu);
    std::vector<TVec2> ActionTargets();
    std::vector<TVec2> PickerTargets();

    /// The keys that help the game on.
    std::vector<int> UsefulKeys();

    Game::TGameHarness Harness;
    TRandom Random;
    int ScenarioCount = 0;

    int TicksPlayed = 0;
    Game::TGameMode LastMode{};
    int ModeEnteredAt = 0;
    std::map<Game::TGameMode, TVisits> Visits;
};

} // namespace Soak
