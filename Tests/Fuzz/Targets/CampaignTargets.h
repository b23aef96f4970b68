#pragma once

#include "Fuzz/Targets/Workbench.h"
#include "Game/Campaign/Rules/SaveFormat.h"
#include "Support/Scenarios/SampleScenario.h"

namespace Fuzz {

/// Three wizards on a world and on boards so small that a whole round takes a moment.
TSampleScenario MakeTinyScenario();

/// That scenario after its first round.
Game::TSavedGame MakeTinySavedGame(TWorkbench& Bench);

/// The file before it is enciphered, which is how its target takes it.
TBytes PlainBytesOf(const Game::TSavedGame& Saved);

} // namespace Fuzz
