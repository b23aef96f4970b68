#include "Plotwright/Model/Targa.h"

#include "Shared/Archive/StreamUtils.h"
#include "Shared/Hex/CellRange.h"

namespace Plotwright {

namespace {

constexpr int PaletteKind = 1;
constexpr int GreyKind = 3;
constexpr int PackedKindBit = 8;

constexpr int RightToLeftBit = 0x10;
constexpr int TopToBottomBit = 0x20;
constexpr int RepeatBit = 0x80;

struct THeader {
    int CommentLength;
    bool HasPalette;
    int Kind;
    int FirstIndex;
    int PaletteLength;
    int PaletteDepth;
    TPoint Place;
    TPoint Size;
    int Depth;
    int Flags;
};

THeader ReadHeader(TReadStream& Stream)
{
    return {.CommentLength = StreamReadByte(Stream),
            .HasPalette = StreamReadByte(Stream) != 0,
            .Kind = StreamReadByte(Stream),
            .FirstIndex = StreamReadWord(Stream),
            .PaletteLength = StreamReadWord(Stream),
            .PaletteDepth = StreamReadByte(Stream),
            .Place = {StreamReadWord(Stream), StreamReadWord(Stream)},
            .Size = {StreamReadWord(Stream), StreamReadWord(Stream)},
            .Depth = StreamReadByte(Stream),
            .Flags = StreamReadByte(Stream)};
}

TColor ReadColor(TReadStream& Stream, int Depth)
{
    StreamCheck(Depth == 8 || Depth == 24 || Depth == 32, "Unknown colour depth");
    const TByteView Channels = Stream.Take(Depth / 8);
    if (Depth == 8)
        return MakeColor(Channels[0], Channels[0], Channels[0]);
    return MakeColor(Channels[2], Channels[1], Channels[0], Depth == 32 ? Channels[3] : 255);
}

/// In the order of the file. They grow as they are read, so a size that lies costs no memory.
std::vector<TColor> ReadPixels(TReadStream& Stream, const THeader& Header)
{
    std::vector<TColor> Palette;
    while (Header.HasPalette && CountOf(Palette) < Header.PaletteLength)
        Palette.push_back(ReadColor(Stream, Header.PaletteDepth));

    const auto ReadPixel = [&] {
        if ((Header.Kind & ~PackedKindBit) != PaletteKind)
            return ReadColor(Stream, Header.Depth);
        const int Index = StreamReadByte(Stream) - Header.FirstIndex;
        StreamCheck(Header.Depth == 8 && IsIndexOf(Index, Palette), "No such colour");
        return Palette[Index];
    };

    std::vector<TColor> Pixels;
    while (std::ssize(Pixels) < std::int64_t{Header.Size.X} * Header.Size.Y) {
        const int Packet = Header.Kind & PackedKindBit ? StreamReadByte(Stream) : 0;
        Pixels.push_back(ReadPixel());
        for (int More = Packet & ~RepeatBit; More > 0; --More)
            Pixels.push_back(Packet & RepeatBit ? Pixels.back() : ReadPixel());
    }
    return Pixels;
}

TPixmap ReadPicture(TReadStream& Stream)
{
    const THeader Header = ReadHeader(Stream);
    const int Kind = Header.Kind & ~PackedKindBit;
    StreamCheck(Kind >= PaletteKind && Kind <= GreyKind, "Unknown kind of picture");
    StreamCheck(Header.Size.X > 0 && Header.Size.Y > 0, "The picture is empty");
    Stream.Take(Header.CommentLength);
    const std::vector<TColor> Pixels = ReadPixels(Stream, Header);

    TPixmap Picture(Header.Size);
    auto Next = Pixels.begin();
    for (const auto [X, Y] : TCellRange::OfSize(Header.Size))
        Picture[{Header.Flags & RightToLeftBit ? Header.Size.X - 1 - X : X,
                 Header.Flags & TopToBottomBit ? Y : Header.Size.Y - 1 - Y}] = *Next++;
    return Picture;
}

} // namespace

std::optional<TPixmap> ReadTarga(TByteView Bytes)
{
    return TryRead(Bytes, ReadPicture);
}

} // namespace Plotwright
