#pragma once

#include "Framework/FontStyles.h"

namespace Game {

/// The colours that any text of the game can switch to with a tag such as "<redteam>".
TFontStyles RegisterFontStyles();

} // namespace Game
