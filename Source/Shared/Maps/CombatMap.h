#pragma once

#include "Base/Bytes.h"
#include "Shared/Maps/MapCell.h"
#include "Shared/Maps/MapFloors.h"

#include <optional>
#include <string>
#include <vector>

class TReadStream;

enum class TOriginType : std::uint8_t { Anyone, Wizard, Golem };

constexpr int MaxOrigins = 12;

/// The most characters a map's name, its author or a floor's hint keeps in the file.
constexpr int MapTextLength = 64;

/// A cell on which a player may start.
struct TMapOrigin {
    TPoint Pos;
    TOriginType Type = TOriginType::Anyone;

    bool operator==(const TMapOrigin&) const = default;
};

/// Everything a ".map" file, or a map record of a scenario archive, holds.
struct TCombatMap {
    std::string Name = "Custom Map";
    std::string Author = "Unknown";
    int RandomGems = 20;
    int BombStrength = 12;
    int DynamiteStrength = 16;
    TGrid<TMapCell> Cells;
    TMapFloors Floors;
    std::vector<TMapOrigin> Origins;

    void SaveToStream(TBytes& Stream) const;
    static TCombatMap LoadFromStream(TReadStream& Stream);
};

TBytes WriteCombatMap(const TCombatMap& Map);

/// Nothing when the bytes are not a whole map. Enumerations and weights come back in range; the cells'
/// colours, variants and floors are as stored, until `RepairCells` or `MakePlayable` has seen them.
std::optional<TCombatMap> ReadCombatMap(TByteView Bytes);
