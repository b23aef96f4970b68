#pragma once

#include "Game/Core/Engine/Engine.h"
#include "Shared/Hex/HexGeometry.h"

#include <optional>

// What the markers on the players' origins and the arrows that point to them have in common.

namespace Game {

class TCombat;
class TGamePlayer;

/// The patterns of "hexpeople.image".
namespace MarkerFrame {
inline constexpr int Rim = 0;
inline constexpr int Base = 1;
inline constexpr int Glass = 2;
inline constexpr int FirstPortrait = 3;
} // namespace MarkerFrame

/// Where the marker on the player's origin is on the screen; nothing for a player who is not in the
/// combat or has no origin. The cell under it may be gone.
std::optional<TBox> FindMarker(const TGamePlayer& Player, const THexView& View);

/// The colour of the player's origin, as it changes, mixed with white in 1/256ths.
TColor OriginTint(const TCombat& Combat, const TGamePlayer& Player, int Whiten);

/// The parts of a marker's portrait, for drawing one part of every marker before the next part of any.
enum class TPortraitPart { Shadow, Face };

/// The wizard's portrait under glass, or the shadow that it casts. A player without a wizard has none.
void DrawMarkerPortrait(TEngine& Engine, const TCombat& Combat, const TGamePlayer& Player, const TBox& Box,
                        TPortraitPart Part, float Opacity = 1);

/// The score of the player's side, which pulses.
void DrawTeamScore(TEngine& Engine, const TCombat& Combat, const TGamePlayer& Player, TVec2 Centre, float Opacity = 1,
                   float Scale = 1);

} // namespace Game
