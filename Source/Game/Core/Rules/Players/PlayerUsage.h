#pragma once

#include "Base/Bytes.h"
#include "Shared/Maps/ColorTypes.h"

class TReadStream;

namespace Game {

/// What a player has done so far, for the reports and the rankings.
struct TPlayerUsage {
    std::array<int, CellColorCount> ColorUses{};
    std::vector<int> SpellsCast; ///< One spell index for each cast.
    int CombatsWon = 0;
    int CombatsNotWon = 0;
    int CombatsPlayed = 0;
    int TotalArea = 0;    ///< Cells held at the ends of combats.
    float BoardShare = 0; ///< The same as shares of each board, summed.
    int TurnsWithGain = 0;
    int TotalCellsGained = 0;

    void Reset() { *this = {}; }
    void Assign(const TPlayerUsage& Other) { *this = Other; }

    int GetColorUses(TCellColor Color) const { return IsCellColor(Color) ? ColorUses[Color] : 0; }
    void CountColorUse(TCellColor Color);

    /// A failed read throws and changes nothing.
    void SaveToStream(TBytes& Stream) const;
    void LoadFromStream(TReadStream& Stream);

    bool operator==(const TPlayerUsage&) const = default;
};

} // namespace Game
