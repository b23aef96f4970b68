#include "Game/Core/Rules/Computer/CellSet.h"

#include "Shared/Hex/Neighbours.h"

#include <functional>

namespace Game {

TCellSet::TCellSet(TPoint Size)
    : Height(Size.Y), Stride((Size.X + WordBits - 1) / WordBits), Words(static_cast<std::size_t>(Height + 2) * Stride)
{}

void TCellSet::Clear()
{
    std::ranges::fill(Words, 0);
}

TCellSet& TCellSet::operator|=(const TCellSet& Other)
{
    std::ranges::transform(Words, Other.Words, Words.begin(), std::bit_or());
    return *this;
}

TCellSet& TCellSet::operator&=(const TCellSet& Other)
{
    std::ranges::transform(Words, Other.Words, Words.begin(), std::bit_and());
    return *this;
}

TCellSet& TCellSet::operator-=(const TCellSet& Other)
{
    std::ranges::transform(Words, Other.Words, Words.begin(), [](TWord Kept, TWord Gone) { return Kept & ~Gone; });
    return *this;
}

bool TCellSet::IsEmpty() const
{
    return !Overlaps(*this);
}

bool TCellSet::Overlaps(const TCellSet& Other) const
{
    for (std::size_t Index = 0; Index < Words.size(); ++Index)
        if (Words[Index] & Other.Words[Index])
            return true;
    return false;
}

int TCellSet::CountShared(const TCellSet& Other) const
{
    int Count = 0;
    for (std::size_t Index = 0; Index < Words.size(); ++Index)
        if (const TWord Shared = Words[Index] & Other.Words[Index])
            Count += std::popcount(Shared);
    return Count;
}

TCellSet::TWord TCellSet::FromLeft(const TWord* Bits, int Word) const
{
    return Bits[Word] << 1 | (Word > 0 ? Bits[Word - 1] >> (WordBits - 1) : 0);
}

TCellSet::TWord TCellSet::FromRight(const TWord* Bits, int Word) const
{
    return Bits[Word] >> 1 | (Word + 1 < Stride ? Bits[Word + 1] << (WordBits - 1) : 0);
}

TCellSet::TWord TCellSet::FromDiagonal(int Y, const TWord* Bits, int Word) const
{
    return IsShiftedRow(Y) ? FromRight(Bits, Word) : FromLeft(Bits, Word);
}

inline TCellSet::TWord TCellSet::FromAdjacentRows(int Y, int Word) const
{
    const TWord* Above = Row(Y - 1);
    const TWord* Below = Row(Y + 1);
    return Above[Word] | Below[Word] | FromDiagonal(Y, Above, Word) | FromDiagonal(Y, Below, Word);
}

void TCellSet::Surround(const TCellSet& Other)
{
    for (int Y = 0; Y < Height; ++Y)
        for (int Word = 0; Word < Stride; ++Word)
            Row(Y)[Word] =
                Other.FromAdjacentRows(Y, Word) | FromLeft(Other.Row(Y), Word) | FromRight(Other.Row(Y), Word);
}

void TCellSet::SurroundOnce(const TCellSet& Other)
{
    for (int Y = 0; Y < Height; ++Y) {
        const TWord* Above = Other.Row(Y - 1);
        const TWord* Below = Other.Row(Y + 1);
        for (int Word = 0; Word < Stride; ++Word) {
            TWord Once = 0;
            TWord Again = 0;
            for (const TWord Side :
                 {Above[Word], Below[Word], FromDiagonal(Y, Above, Word), FromDiagonal(Y, Below, Word),
                  FromLeft(Other.Row(Y), Word), FromRight(Other.Row(Y), Word)}) {
                Again |= Once & Side;
                Once |= Side;
            }
            Row(Y)[Word] = Once & ~Again;
        }
    }
}

// Sweeps down and up over the rows reached so far until a whole pass adds nothing.
void TCellSet::Flood(TPoint Start, const TCellSet& Passable)
{
    Clear();
    Add(Start);
    FillRow(Start.Y, Passable);

    int Top = Start.Y;
    int Bottom = Start.Y;
    for (bool Grew = true; Grew;) {
        for (int Y = Top; Y <= std::min(Bottom + 1, Height - 1); ++Y)
            if (GrowRow(Y, Passable))
                Bottom = std::max(Bottom, Y);

        Grew = false;
        for (int Y = Bottom; Y >= std::max(Top - 1, 0); --Y) {
            if (GrowRow(Y, Passable)) {
                Top = std::min(Top, Y);
                Grew = true;
            }
        }
    }
}

inline bool TCellSet::GrowRow(int Y, const TCellSet& Passable)
{
    bool Grew = false;
    for (int Word = 0; Word < Stride; ++Word) {
        const TWord Reached = FromAdjacentRows(Y, Word) & Passable.Row(Y)[Word] & ~Row(Y)[Word];
        Row(Y)[Word] |= Reached;
        Grew |= Reached != 0;
    }
    if (Grew)
        FillRow(Y, Passable);
    return Grew;
}

// Runs along the row both ways, doubling the stride each step: `Open` holds the positions that end
// an unbroken stretch as long as the stride.
void TCellSet::FillRow(int Y, const TCellSet& Passable)
{
    TWord* Bits = Row(Y);
    for (int Word = 0; Word < Stride; ++Word) {
        TWord Open = Passable.Row(Y)[Word];
        TWord Reached = Bits[Word] | (FromLeft(Bits, Word) & Open);
        for (int Step = 1; Step < WordBits; Step *= 2) {
            Reached |= Open & Reached << Step;
            Open &= Open << Step;
        }
        Bits[Word] = Reached;
    }
    for (int Word = Stride - 1; Word >= 0; --Word) {
        TWord Open = Passable.Row(Y)[Word];
        TWord Reached = Bits[Word] | (FromRight(Bits, Word) & Open);
        for (int Step = 1; Step < WordBits; Step *= 2) {
            Reached |= Open & Reached >> Step;
            Open &= Open >> Step;
        }
        Bits[Word] = Reached;
    }
}

} // namespace Game
