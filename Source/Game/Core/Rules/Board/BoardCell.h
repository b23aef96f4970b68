#pragma once

#include "Shared/Maps/CombatMap.h"

#include <bitset>

namespace Game {

constexpr int SlotCount = MaxOrigins;
constexpr int NoSlot = -1;
constexpr int NoHeading = -1;

/// A yes or no for each player slot.
using TSlotSet = std::bitset<SlotCount>;

/// The first direction that passes the test, clockwise from the one given; `NoHeading` when none does.
int FirstHeading(int From, auto Test)
{
    for (int Turned = 0; Turned < HexDirection::Count; ++Turned)
        if (const int Heading = Wrap(From + Turned, HexDirection::Count); Test(Heading))
            return Heading;
    return NoHeading;
}

/// What a wave may be asked for in place of a colour.
namespace WaveColor {
constexpr TCellColor Blast = -1;    ///< A random colour, by a chance that falls with the distance.
constexpr TCellColor Scramble = -2; ///< A random colour for every cell.
} // namespace WaveColor

enum class TMatchState : std::uint8_t { Idle, Recoloring, Flashing, Fading, Settled };
enum class TMatchEffect : std::uint8_t { None, Shine, Explosion, Rail, Smoke };

constexpr int FullMatchLevel = 255;

/// A cell's part in the flood that is running.
struct TCellMatch {
    TMatchState State = TMatchState::Idle;
    TMatchEffect Effect = TMatchEffect::None;
    bool SpreadDone = false;
    bool Listed = false; ///< The matching has the cell on its list of animated ones.
    int Level = 0;       ///< 0..255
    int Rate = 0;
    int SpreadThreshold = 0;
    int WaveDistance = 0;
    TCellColor RequestedColor = NoColor;
    TCellColor TargetColor = NoColor;
};

/// A cell of the combat board: what the map file says of it, and what the combat has made of it.
struct TBoardCell : TMapCell {
    int Owner = NoSlot;
    int PreviousOwner = NoSlot;
    unsigned VisitMark = 0; ///< See `TGameMap::Visit`.
    TSlotSet Reach;         ///< Who can get here without crossing another's cells.
    bool Covered = true;    ///< Owned, a lock, or in or beside some player's frontier.
    bool FrontierHighlight = false;
    std::int8_t BridgeHeading = NoHeading;
    std::int8_t QuakeHeading = 0;
    TCellMatch Match;

    bool IsOwned() const { return Owner != NoSlot; }

    /// A colour cell with nothing on it.
    bool IsBare() const { return Kind == TCellKind::Color && !HasGem; }
    bool IsFreeColorCell() const { return IsBare() && !IsOwned(); }
    bool IsExplosive() const { return IsArtifact(TArtifactKind::Bomb) || IsArtifact(TArtifactKind::Dynamite); }

    /// On a colour cell or in a large slot.
    bool HasNonBlueGem() const { return HasGem && Variant < MagicColorCount && Gem() != TMagicColor::Blue; }

    void PlaceArtifact(TArtifactKind NewArtifact)
    {
        Kind = TCellKind::Artifact;
        Variant = static_cast<int>(NewArtifact);
        HasGem = false;
    }

    void PlaceGem(TMagicColor NewGem)
    {
        Variant = static_cast<int>(NewGem);
        HasGem = true;
    }
};

} // namespace Game
