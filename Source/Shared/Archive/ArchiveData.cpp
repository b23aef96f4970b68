#include "Shared/Archive/ArchiveData.h"

#include <zlib.h>

#include <algorithm>

namespace {

/// No deflate stream grows by more than this, so a larger capacity need never be allocated.
constexpr std::size_t MaxInflation = 1032;

int ZlibLevel(TPackLevel Level)
{
    if (Level == TPackLevel::Fastest)
        return Z_BEST_SPEED;
    return Level == TPackLevel::Default ? Z_DEFAULT_COMPRESSION : Z_BEST_COMPRESSION;
}

} // namespace

std::optional<TBytes> CompressData(TByteView Source, TPackLevel Level)
{
    uLongf Size = compressBound(Source.size());
    TBytes Packed(Size);
    if (compress2(Packed.data(), &Size, Source.data(), Source.size(), ZlibLevel(Level)) != Z_OK)
        return std::nullopt;
    Packed.resize(Size);
    return Packed;
}

std::optional<TBytes> DecompressData(TByteView Source, std::size_t Capacity)
{
    uLongf Size = std::min(Capacity, Source.size() * MaxInflation);
    TBytes Unpacked(Size);
    if (uncompress(Unpacked.data(), &Size, Source.data(), Source.size()) != Z_OK)
        return std::nullopt;
    Unpacked.resize(Size);
    return Unpacked;
}
