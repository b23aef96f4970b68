#include "Shared/Archive/StreamUtils.h"

#include "Base/Text.h"

#include <bit>

namespace {

constexpr int ByteOnes = 0xFF;
constexpr int WordOnes = 0xFFFF;

void WriteBits(TBytes& Stream, std::uint64_t Bits, int ByteCount)
{
    for (int Index = 0; Index < ByteCount; ++Index)
        Stream.push_back(static_cast<std::uint8_t>(Bits >> 8 * Index));
}

std::uint64_t ReadBits(TReadStream& Stream, int ByteCount)
{
    const TByteView Bytes = Stream.Take(ByteCount);
    std::uint64_t Bits = 0;
    for (int Index = 0; Index < ByteCount; ++Index)
        Bits |= std::uint64_t{Bytes[Index]} << 8 * Index;
    return Bits;
}

template <typename TUnit>
void WriteSlots(TBytes& Stream, std::basic_string_view<TUnit> Text, int MaxLen)
{
    int Slots = CountOf(Text);
    if (MaxLen >= 1 && MaxLen <= WordOnes) {
        StreamWriteWord(Stream, MaxLen);
        StreamWriteWord(Stream, std::min(CountOf(Text), MaxLen));
        Slots = MaxLen;
    } else {
        StreamWriteWord(Stream, 0);
        StreamWriteLongint(Stream, Slots);
    }
    for (int Slot = 0; Slot < Slots; ++Slot)
        WriteBits(Stream, Slot < CountOf(Text) ? Text[Slot] : 0, sizeof(TUnit));
}

template <typename TUnit>
std::basic_string<TUnit> ReadSlots(TReadStream& Stream, int MaxLen)
{
    int Slots = StreamReadWord(Stream);
    if (MaxLen != Unbounded)
        Slots = std::min(Slots, MaxLen);

    const int Length = Slots != 0 ? StreamReadWord(Stream) : StreamReadLongint(Stream);
    if (Slots == 0)
        Slots = Length;
    Stream.Expect(Slots, sizeof(TUnit));

    std::basic_string<TUnit> Text(Slots, 0);
    for (TUnit& Unit : Text)
        Unit = static_cast<TUnit>(ReadBits(Stream, sizeof(TUnit)));
    Text.resize(std::min(Length, Slots));
    return Text;
}

} // namespace

TByteView TReadStream::Take(std::int64_t Count)
{
    Expect(Count);
    const TByteView Taken = Bytes.subspan(Offset, Count);
    Offset += Count;
    return Taken;
}

void TReadStream::Expect(std::int64_t Count, std::size_t ItemSize) const
{
    StreamCheck(Count >= 0 && static_cast<std::uint64_t>(Count) <= Remaining() / ItemSize, "The data ends too early.");
}

void StreamWriteBytes(TBytes& Stream, TByteView Bytes)
{
    Stream.insert(Stream.end(), Bytes.begin(), Bytes.end());
}

void StreamWriteByte(TBytes& Stream, int Value)
{
    StreamWriteRawByte(Stream, std::min(Value, ByteOnes));
}

void StreamWriteWord(TBytes& Stream, int Value)
{
    StreamWriteRawWord(Stream, std::min(Value, WordOnes));
}

void StreamWriteLongint(TBytes& Stream, std::int32_t Value)
{
    StreamWriteRawLongint(Stream, Value);
}

void StreamWriteDouble(TBytes& Stream, double Value)
{
    WriteBits(Stream, std::bit_cast<std::uint64_t>(Value), 8);
}

int StreamReadByte(TReadStream& Stream)
{
    return StreamReadRawByte(Stream);
}

int StreamReadWord(TReadStream& Stream)
{
    return StreamReadRawWord(Stream);
}

std::int32_t StreamReadLongint(TReadStream& Stream)
{
    return StreamReadRawLongint(Stream);
}

double StreamReadDouble(TReadStream& Stream)
{
    return std::bit_cast<double>(ReadBits(Stream, 8));
}

void StreamWriteBool(TBytes& Stream, bool Value)
{
    StreamWriteRawByte(Stream, Value ? 0 : ByteOnes);
}

bool StreamReadBool(TReadStream& Stream)
{
    return StreamReadRawByte(Stream) < 128;
}

void StreamWriteByteIndex(TBytes& Stream, int Value)
{
    StreamWriteRawByte(Stream, Value < 0 ? ByteOnes : std::min(Value, ByteOnes - 1));
}

void StreamWriteWordIndex(TBytes& Stream, int Value)
{
    StreamWriteRawWord(Stream, Value < 0 ? WordOnes : std::min(Value, WordOnes - 1));
}

int StreamReadByteIndex(TReadStream& Stream)
{
    const int Value = StreamReadRawByte(Stream);
    return Value == ByteOnes ? -1 : Value;
}

int StreamReadWordIndex(TReadStream& Stream)
{
    const int Value = StreamReadRawWord(Stream);
    return Value == WordOnes ? -1 : Value;
}

void StreamWritePoint(TBytes& Stream, TPoint Point)
{
    for (const int Coordinate : {Point.X, Point.Y})
        StreamWriteWordIndex(Stream, Coordinate == NoCoordinate ? -1 : std::max(Coordinate, 0));
}

TPoint StreamReadPoint(TReadStream& Stream)
{
    const auto ReadCoordinate = [&Stream] {
        const int Value = StreamReadWordIndex(Stream);
        return Value < 0 ? NoCoordinate : Value;
    };
    return {ReadCoordinate(), ReadCoordinate()};
}

void StreamWriteRawByte(TBytes& Stream, int Value)
{
    WriteBits(Stream, Value, 1);
}

void StreamWriteRawWord(TBytes& Stream, int Value)
{
    WriteBits(Stream, Value, 2);
}

void StreamWriteRawLongint(TBytes& Stream, std::int32_t Value)
{
    WriteBits(Stream, Value, 4);
}

void StreamWriteRawLongword(TBytes& Stream, std::uint32_t Value)
{
    WriteBits(Stream, Value, 4);
}

int StreamReadRawByte(TReadStream& Stream)
{
    return static_cast<int>(ReadBits(Stream, 1));
}

int StreamReadRawWord(TReadStream& Stream)
{
    return static_cast<int>(ReadBits(Stream, 2));
}

std::int32_t StreamReadRawLongint(TReadStream& Stream)
{
    return static_cast<std::int32_t>(ReadBits(Stream, 4));
}

std::uint32_t StreamReadRawLongword(TReadStream& Stream)
{
    return static_cast<std::uint32_t>(ReadBits(Stream, 4));
}

void StreamWriteLongString(TBytes& Stream, std::string_view Text)
{
    StreamWriteRawLongint(Stream, CountOf(Text));
    StreamWriteBytes(Stream, AsBytes(Text));
}

std::string StreamReadLongString(TReadStream& Stream)
{
    return std::string(AsText(Stream.Take(StreamReadRawLongint(Stream))));
}

void StreamWriteWideString(TBytes& Stream, std::string_view Text, int MaxLen)
{
    WriteSlots<char16_t>(Stream, ToUtf16(Text), MaxLen);
}

std::string StreamReadWideString(TReadStream& Stream, int MaxLen)
{
    return ToUtf8(ReadSlots<char16_t>(Stream, MaxLen));
}

void StreamWriteAnsiString(TBytes& Stream, std::string_view Text, int MaxLen)
{
    WriteSlots(Stream, Text, MaxLen);
}

std::string StreamReadAnsiString(TReadStream& Stream, int MaxLen)
{
    return ReadSlots<char>(Stream, MaxLen);
}

void StreamWriteStrings(TBytes& Stream, const std::vector<std::string>& Texts, int MaxLen)
{
    const int Count = std::min(CountOf(Texts), WordOnes);
    StreamWriteWord(Stream, Count);
    for (int Index = 0; Index < Count; ++Index)
        StreamWriteAnsiString(Stream, Texts[Index], MaxLen);
}

std::vector<std::string> StreamReadStrings(TReadStream& Stream, int MaxLen)
{
    std::vector<std::string> Texts;
    for (int Left = StreamReadWord(Stream); Left > 0; --Left)
        Texts.push_back(StreamReadAnsiString(Stream, MaxLen));
    return Texts;
}

void StreamWriteIntegers(TBytes& Stream, const std::vector<int>& Values)
{
    StreamWriteLongint(Stream, CountOf(Values));
    for (const int Value : Values)
        StreamWriteLongint(Stream, Value);
}

std::vector<int> StreamReadIntegers(TReadStream& Stream)
{
    const int Count = StreamReadLongint(Stream);
    Stream.Expect(Count, sizeof(std::int32_t));
    std::vector<int> Values(Count);
    for (int& Value : Values)
        Value = StreamReadLongint(Stream);
    return Values;
}
