#include "Shared/Archive/ArchiveXTEA.h"

#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "Blocks are copied as little-endian words");

constexpr std::uint32_t Delta = 0x9E3779B9;
constexpr std::uint32_t Cycles = 32;
constexpr std::size_t BlockSize = sizeof(TCipherBlock);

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
    auto [Low, High] = Block;
    std::uint32_t Sum = Delta * Cycles;
    for (std::uint32_t Cycle = 0; Cycle < Cycles; ++Cycle) {
        High -= Stir(Low) ^ (Sum + Key[(Sum >> 11) & 3]);
        Sum -= Delta;
        Low -= Stir(High) ^ (Sum + Key[Sum & 3]);
    }
    return {Low, High};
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
    for (std::size_t Offset = 0; Offset + BlockSize <= Data.size(); Offset += BlockSize) {
        const TCipherBlock Enciphered = LoadBlock(Data, Offset);
        StoreBlock(Data, Offset, Xor(XTEADecipherBlock(Enciphered, Key), Chain));
        Chain = Enciphered;
    }
    MaskTail(Data, Chain, Key);
}
