#include "Game/Core/Rules/Players/PlayerMagic.h"

#include "Base/Lists.h"
#include "Shared/Archive/StreamUtils.h"

namespace Game {

void TPlayerMagic::Empty()
{
    KnownSpells.clear();
    for (const TMagicColor Color : MagicColors)
        if (HasColor(Color))
            Capacity[Color] = Amount[Color] = 0;
}

void TPlayerMagic::Assign(const TPlayerMagic& Other)
{
    Capacity = Other.Capacity;
    Amount = Other.Amount;
    KnownSpells = Other.KnownSpells;
}

int TPlayerMagic::GetCapacity(TMagicColor Color) const
{
    return Color == TMagicColor::None ? 0 : Capacity[Color];
}

int TPlayerMagic::GetAmount(TMagicColor Color) const
{
    return Color == TMagicColor::None ? 0 : Amount[Color];
}

void TPlayerMagic::SetCapacity(TMagicColor Color, int Value)
{
    if (Color != TMagicColor::None)
        Capacity[Color] = Value;
}

void TPlayerMagic::SetAmount(TMagicColor Color, int Value)
{
    if (Color != TMagicColor::None)
        Amount[Color] = Value;
}

void TPlayerMagic::AddAmount(TMagicColor Color, int Count)
{
    if (HasColor(Color))
        Amount[Color] = std::min(Amount[Color] + Count, Capacity[Color]);
}

void TPlayerMagic::AddCapacity(TMagicColor Color, int Count)
{
    if (HasColor(Color))
        Capacity[Color] += Count;
}

void TPlayerMagic::LoseCapacity(TMagicColor Color)
{
    if (!HasColor(Color))
        return;
    Capacity[Color] = std::max(Capacity[Color] - 1, 0);
    Amount[Color] = std::min(Amount[Color], Capacity[Color]);
}

void TPlayerMagic::Refill()
{
    for (const TMagicColor Color : MagicColors)
        if (HasRoom(Color))
            Amount[Color] = Capacity[Color];
}

float TPlayerMagic::GetFill(TMagicColor Color) const
{
    return GetCapacity(Color) > 0 ? Ratio(Amount[Color], Capacity[Color]) : 0;
}

float TPlayerMagic::GetFillRatio() const
{
    float Sum = 0;
    int Colors = 0;
    for (const TMagicColor Color : MagicColors) {
        if (Capacity[Color] > 0) {
            Sum += std::min(GetFill(Color), 1.0f);
            ++Colors;
        }
    }
    return Colors > 0 ? Ratio(Sum, Colors) : 1;
}

int TPlayerMagic::GetTotalCapacity() const
{
    int Total = 0;
    for (const TMagicColor Color : MagicColors)
        Total += std::max(Capacity[Color], 0);
    return Total;
}

int TPlayerMagic::GetColorCount() const
{
    return CountWhere(MagicColors, [&](TMagicColor Color) { return HasColor(Color); });
}

bool TPlayerMagic::Knows(int Spell) const
{
    return Contains(KnownSpells, Spell);
}

void TPlayerMagic::Learn(int Spell)
{
    AddUnique(KnownSpells, Spell);
    std::ranges::sort(KnownSpells);
}

void TPlayerMagic::CountSpellUse(int Spell)
{
    if (Spell < 0)
        return;
    SpellUses.resize(std::max(CountOf(SpellUses), Spell + 1));
    ++SpellUses[Spell];
}

int TPlayerMagic::GetSpellUses(int Spell) const
{
    return IsIndexOf(Spell, SpellUses) ? SpellUses[Spell] : 0;
}

bool TPlayerMagic::HasUsesLeft(int Spell, int Charges) const
{
    return !IsIndexOf(Spell, SpellUses) || SpellUses[Spell] < Charges;
}

void TPlayerMagic::SaveToStream(TBytes& Stream) const
{
    for (const TMagicCounts& Counts : {Capacity, Amount})
        for (const TMagicColor Color : MagicColors)
            StreamWriteLongint(Stream, Counts[Color]);
    StreamWriteIntegers(Stream, KnownSpells);
}

void TPlayerMagic::LoadFromStream(TReadStream& Stream)
{
    TPlayerMagic Stored;
    for (TMagicCounts* Counts : {&Stored.Capacity, &Stored.Amount})
        for (const TMagicColor Color : MagicColors)
            (*Counts)[Color] = StreamReadLongint(Stream);
    Stored.KnownSpells = StreamReadIntegers(Stream);
    Assign(Stored);
}

} // namespace Game
