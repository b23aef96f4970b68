#pragma once

#include "Shared/Hex/Grid.h"
#include "Shared/Maps/ColorTypes.h"

#include <cstdint>

enum class TCellKind : std::uint8_t { Color, SlotCentre, SlotRing, Artifact };

/// What a large slot holds. The five gems have the numbers of their magic colours.
enum class TSlotContent : std::uint8_t {
    YellowGem,
    BlueGem,
    RedGem,
    PurpleGem,
    GreenGem,
    Spell,
    Reward,
    Capacity,
    Refill,
    Enchantment,
};

enum class TArtifactKind : std::uint8_t { Key, Lock, Bomb, Bridge, Dynamite, Quake };

constexpr int CellVariantCount = 5;
constexpr int SlotContentCount = 10;
constexpr int ArtifactKindCount = 6;
constexpr int NoFloor = -1;

/// What a map file stores about one cell. The game's board derives its own cell from this.
struct TMapCell {
    TCellKind Kind = TCellKind::Color;
    bool Present = true;        ///< An absent cell is a hole in the playing field.
    bool WallMark = false;      ///< The hole is drawn as a wall.
    bool SolidWallMark = false; ///< The hole is drawn like the rim around the board.
    bool HasGem = false;        ///< A gem lies on a colour cell, or a large slot is still filled.
    TCellColor Color = NoColor;
    int Variant = 0; ///< The cell's picture; also the gem's magic colour, the slot's content or the artifact.
    int Floor = NoFloor;

    TMagicColor Gem() const { return static_cast<TMagicColor>(Variant); }
    TSlotContent Content() const { return static_cast<TSlotContent>(Variant); }
    TArtifactKind Artifact() const { return static_cast<TArtifactKind>(Variant); }

    bool IsArtifact(TArtifactKind Wanted) const { return Kind == TCellKind::Artifact && Artifact() == Wanted; }
    bool IsPartOfSlot() const { return Kind == TCellKind::SlotCentre || Kind == TCellKind::SlotRing; }

    /// Drops the gem, slot, artifact or floor; the colour stays.
    void MakePlain(int NewVariant)
    {
        Kind = TCellKind::Color;
        HasGem = false;
        Variant = NewVariant;
        Floor = NoFloor;
    }

    bool operator==(const TMapCell&) const = default;
};

/// The cell at that position of a grid of map cells; null when it is absent or outside.
template <class TCells>
auto* FindPresent(TCells& Cells, TPoint Pos)
{
    auto* Cell = Cells.Find(Pos);
    return Cell && Cell->Present ? Cell : nullptr;
}
