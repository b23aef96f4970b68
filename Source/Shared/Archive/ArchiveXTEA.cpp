#include "Shared/Archive/ArchiveXTEA.h"

#include <bit>
#include <cstring>
#include <utility>

namespace {

static_assert(std::endian::native == std::endian::little, "Blocks are copied as little-endian words");

constexpr std::uint32_t Delta = 0x9E3779B9;
constexpr std::uint32_t Cycles = 32;
constexpr std::size_t BlockSize = sizeof(TCipherBlock);
constexpr std::size_t BlocksPerRow = 32;

std::uint32_t Stir(std::uint32_t Word)
{
    return ((Word << 4) ^ (Word >> 5)) + Word;
}

TCipherBlock Xor(TCipherBlock First, TCipherBlock Second)
{
    return {First[0] ^ Second[0], First[1] ^ Second[1]};
}

TCipherBlock LoadBlock(std::span<const std::uint8_t> Data, std::size_t Offset)
{
    TCipherBlock Block{};
    std::memcpy(Block.data(), &Data[Offset], BlockSize);
    return Block;
}

void StoreBlock(std::span<std::uint8_t> Data, std::size_t Offset, TCipherBlock Block)
{
    std::memcpy(&Data[Offset], Block.data(), BlockSize);
}

/// Blocks side by side. In this chaining mode no block waits for another to be deciphered, so the
/// compiler can work on several at once.
template <std::size_t Count>
struct TBlockRow {
    std::array<std::uint32_t, Count> Low{};
    std::array<std::uint32_t, Count> High{};

    void Decipher(const TCipherKey& Key)
    {
        std::uint32_t Sum = Delta * Cycles;
        for (std::uint32_t Cycle = 0; Cycle < Cycles; ++Cycle) {
            const std::uint32_t HighKey = Sum + Key[(Sum >> 11) & 3];
            Sum -= Delta;
            const std::uint32_t LowKey = Sum + Key[Sum & 3];
            for (std::size_t Index = 0; Index < Count; ++Index) {
                High[Index] -= Stir(Low[Index]) ^ HighKey;
                Low[Index] -= Stir(High[Index]) ^ LowKey;
            }
        }
    }
};

/// Deciphers the first `BlocksPerRow` blocks, and moves the chain on past them.
void DecipherRow(std::span<std::uint8_t> Data, TCipherBlock& Chain, const TCipherKey& Key)
{
    TBlockRow<BlocksPerRow> Row;
    for (std::size_t Index = 0; Index < BlocksPerRow; ++Index) {
        const TCipherBlock Block = LoadBlock(Data, Index * BlockSize);
        Row.Low[Index] = Block[0];
        Row.High[Index] = Block[1];
    }
    Row.Decipher(Key);
    for (std::size_t Index = 0; Index < BlocksPerRow; ++Index) {
        const TCipherBlock Previous = std::exchange(Chain, LoadBlock(Data, Index * BlockSize));
        StoreBlock(Data, Index * BlockSize, Xor({Row.Low[Index], Row.High[Index]}, Previous));
    }
}

/// Masking twice restores the bytes, so both directions share this step.
void MaskTail(std::span<std::uint8_t> Data, TCipherBlock Chain, const TCipherKey& Key)
{
    if (Data.size() < BlockSize)
        Chain = XTEAEncipherBlock(Chain, Key);

    const auto Mask = std::bit_cast<std::array<std::uint8_t, BlockSize>>(XTEAEncipherBlock(Chain, Key));
    const std::span<std::uint8_t> Tail = Data.last(Data.size() % BlockSize);
    for (std::size_t Index = 0; Index < Tail.size(); ++Index)
        Tail[Index] ^= Mask[Index];
}

} // namespace

TCipherBlock XTEAEncipherBlock(TCipherBlock Block, const TCipherKey& Key)
{
    auto [Low, High] = Block;
    std::uint32_t Sum = 0;
    for (std::uint32_t Cycle = 0; Cycle < Cycles; ++Cycle) {
        Low += Stir(High) ^ (Sum + Key[Sum & 3]);
        Sum += Delta;
        High += Stir(Low) ^ (Sum + Key[(Sum >> 11) & 3]);
    }
    return {Low, High};
}

TCipherBlock XTEADecipherBlock(TCipherBlock Block, const TCipherKey& Key)
{
    TBlockRow<1> Row{{Block[0]}, {Block[1]}};
    Row.Decipher(Key);
    return {Row.Low[0], Row.High[0]};
}

void XTEAEncipherCBC(std::span<std::uint8_t> Data, TCipherBlock InitVector, const TCipherKey& Key)
{
    TCipherBlock Chain = InitVector;
    for (std::size_t Offset = 0; Offset + BlockSize <= Data.size(); Offset += BlockSize) {
        Chain = XTEAEncipherBlock(Xor(LoadBlock(Data, Offset), Chain), Key);
        StoreBlock(Data, Offset, Chain);
    }
    MaskTail(Data, Chain, Key);
}

void XTEADecipherCBC(std::span<std::uint8_t> Data, TCipherBlock InitVector, const TCipherKey& Key)
{
    TCipherBlock Chain = InitVector;
    std::size_t Offset = 0;
    for (; Offset + BlocksPerRow * BlockSize <= Data.size(); Offset += BlocksPerRow * BlockSize)
        DecipherRow(Data.subspan(Offset), Chain, Key);
    for (; Offset + BlockSize <= Data.size(); Offset += BlockSize) {
        const TCipherBlock Enciphered = LoadBlock(Data, Offset);
        StoreBlock(Data, Offset, Xor(XTEADecipherBlock(Enciphered, Key), std::exchange(Chain, Enciphered)));
    }
    MaskTail(Data, Chain, Key);
}
