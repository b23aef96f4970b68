#include "Game/Core/Rules/Players/PlayerUsage.h"

#include "Shared/Archive/StreamUtils.h"

#include <bit>

namespace Game {

void TPlayerUsage::CountColorUse(TCellColor Color)
{
    if (IsCellColor(Color))
        ++ColorUses[Color];
}

void TPlayerUsage::SaveToStream(TBytes& Stream) const
{
    for (const int Uses : ColorUses)
        StreamWriteLongint(Stream, Uses);
    for (const int Value : {CombatsWon, CombatsNotWon, CombatsPlayed, TotalArea, std::bit_cast<int>(BoardShare),
                            TurnsWithGain, TotalCellsGained})
        StreamWriteLongint(Stream, Value);
    StreamWriteIntegers(Stream, SpellsCast);
}

void TPlayerUsage::LoadFromStream(TReadStream& Stream)
{
    TPlayerUsage Stored;
    for (int& Uses : Stored.ColorUses)
        Uses = StreamReadLongint(Stream);
    Stored.CombatsWon = StreamReadLongint(Stream);
    Stored.CombatsNotWon = StreamReadLongint(Stream);
    Stored.CombatsPlayed = StreamReadLongint(Stream);
    Stored.TotalArea = StreamReadLongint(Stream);
    Stored.BoardShare = std::bit_cast<float>(StreamReadLongint(Stream));
    Stored.TurnsWithGain = StreamReadLongint(Stream);
    Stored.TotalCellsGained = StreamReadLongint(Stream);
    Stored.SpellsCast = StreamReadIntegers(Stream);
    *this = std::move(Stored);
}

} // namespace Game
