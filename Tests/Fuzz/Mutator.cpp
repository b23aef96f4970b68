// How an input is changed. Left to itself, libFuzzer mostly inserts and removes bytes, which shifts all later fields
// so that the reader refuses the whole, and it seldom hits a number with one of the values that do harm.

#include "Base/Bytes.h"
#include "Base/Random.h"

#include <cstring>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* Data, std::size_t Size, std::size_t MaxSize);

namespace {

/// As bits, the last three are also the largest float, no number at all, and a float far below zero.
constexpr std::int32_t Extremes[] = {0,    1,     -1,    -2,        12,        13,         254,        256,
                                     9999, 65534, 99999, INT32_MAX, INT32_MIN, 0x7F7FFFFF, 0x7FC00000, -0x01000000};

void StoreExtreme(std::span<std::uint8_t> Field, TRandom& Random)
{
    const std::int32_t Value = Random.Pick(Extremes);
    std::memcpy(Field.data(), &Value, std::min(Field.size(), sizeof Value));
}

/// Replaces the first number that is written out from `Start` on.
std::string WithExtremeNumber(std::string Text, std::size_t Start, TRandom& Random)
{
    constexpr std::string_view Digits = "-0123456789";
    if (const std::size_t First = Text.find_first_of(Digits, Start); First != Text.npos)
        Text.replace(First, Text.find_first_not_of(Digits, First) - First, std::to_string(Random.Pick(Extremes)));
    return Text;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t MaxSize, unsigned Seed)
{
    TRandom Random(Seed);
    if (Size == 0 || Random.Chance(0.25))
        return LLVMFuzzerMutate(Data, Size, MaxSize);

    const std::size_t Start = Random(static_cast<int>(Size));
    const bool IsMarkup = Data[0] == '<';
    if (IsMarkup && Random.Chance(0.3))
        return WithExtremeNumber(std::string(AsText({Data, Size})), Start, Random)
            .copy(reinterpret_cast<char*>(Data), MaxSize);

    const std::span Field(Data + Start, std::min(std::size_t{1} << Random(3), Size - Start));
    if (!IsMarkup && Random.Chance(0.4))
        StoreExtreme(Field, Random);
    else
        LLVMFuzzerMutate(Field.data(), Field.size(), Field.size());
    return Size;
}
