#pragma once

#include "Game/Core/Engine/Screens/PromptScreen.h"

namespace Game {

class TCombat;

/// The table of scores after a combat. It leads back to the world map, or ends a quick game.
class TCombatReport : public TPromptScreen {
public:
    TCombatReport(TEngine& OwnEngine, TCombat& OwnCombat);

    /// Builds the screen from the recorded result; the caller then sets `ModeCombatReport`.
    void ShowResults();

private:
    void DrawContent() override;
    void Leave() override;
    void AddTitles(int TableTop);

    TCombat& Combat;
};

/// The slots that have a wizard: the best team score first, then by name and by wizard.
std::vector<int> SlotsByResult(const TCombat& Combat);

} // namespace Game
