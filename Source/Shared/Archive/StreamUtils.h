#pragma once

#include "Base/Bytes.h"
#include "Base/Point.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The typed encodings of which every file format is a sequence. All are little-endian. Writers
// append to a `TBytes` and clamp what does not fit; readers advance a `TReadStream`.

/// The bytes ran out, or hold something that the format does not allow.
class TStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A position in bytes that someone else owns.
class TReadStream {
public:
    explicit TReadStream(TByteView Source) : Bytes(Source) {}
    explicit TReadStream(TBytes&&) = delete;

    std::size_t Position() const { return Offset; }
    std::size_t Remaining() const { return Bytes.size() - Offset; }

    /// The next bytes.
    TByteView Take(std::int64_t Count);

    /// Fails unless `Count` items of `ItemSize` bytes can still follow: ask before allocating for them.
    void Expect(std::int64_t Count, std::size_t ItemSize = 1) const;

private:
    TByteView Bytes;
    std::size_t Offset = 0;
};

/// Fails the read in progress unless the condition holds.
inline void StreamCheck(bool Condition, const char* Complaint)
{
    if (!Condition)
        throw TStreamError(Complaint);
}

/// What `Reader` makes of a stream over the bytes, or nothing when it fails.
template <typename TReader>
auto TryRead(TByteView Bytes, TReader&& Reader) -> std::optional<std::invoke_result_t<TReader, TReadStream&>>
{
    try {
        TReadStream Stream(Bytes);
        return Reader(Stream);
    } catch (const TStreamError&) {
        return std::nullopt;
    }
}

void StreamWriteBytes(TBytes& Stream, TByteView Bytes);

void StreamWriteByte(TBytes& Stream, int Value);
void StreamWriteWord(TBytes& Stream, int Value);
void StreamWriteLongint(TBytes& Stream, std::int32_t Value);
void StreamWriteDouble(TBytes& Stream, double Value);
int StreamReadByte(TReadStream& Stream);
int StreamReadWord(TReadStream& Stream);
std::int32_t StreamReadLongint(TReadStream& Stream);
double StreamReadDouble(TReadStream& Stream);

/// True is the zero byte.
void StreamWriteBool(TBytes& Stream, bool Value);
bool StreamReadBool(TReadStream& Stream);

/// An index keeps -1, "none", as all ones.
void StreamWriteByteIndex(TBytes& Stream, int Value);
void StreamWriteWordIndex(TBytes& Stream, int Value);
int StreamReadByteIndex(TReadStream& Stream);
int StreamReadWordIndex(TReadStream& Stream);

/// Two words; `NoCoordinate` survives, any other negative coordinate becomes 0.
void StreamWritePoint(TBytes& Stream, TPoint Point);
TPoint StreamReadPoint(TReadStream& Stream);

/// The raw forms keep the low bits instead of clamping.
void StreamWriteRawByte(TBytes& Stream, int Value);
void StreamWriteRawWord(TBytes& Stream, int Value);
void StreamWriteRawLongint(TBytes& Stream, std::int32_t Value);
void StreamWriteRawLongword(TBytes& Stream, std::uint32_t Value);
int StreamReadRawByte(TReadStream& Stream);
int StreamReadRawWord(TReadStream& Stream);
std::int32_t StreamReadRawLongint(TReadStream& Stream);
std::uint32_t StreamReadRawLongword(TReadStream& Stream);

/// A 32-bit count and that many bytes.
void StreamWriteLongString(TBytes& Stream, std::string_view Text);
std::string StreamReadLongString(TReadStream& Stream);

/// As `MaxLen`: the text takes the room it needs instead of a fixed number of slots.
inline constexpr int Unbounded = -1;

/// UTF-8 in memory, `MaxLen` UTF-16 slots in the stream.
void StreamWriteWideString(TBytes& Stream, std::string_view Text, int MaxLen);
std::string StreamReadWideString(TReadStream& Stream, int MaxLen);

/// The bytes of the text as they are, in `MaxLen` slots.
void StreamWriteAnsiString(TBytes& Stream, std::string_view Text, int MaxLen);
std::string StreamReadAnsiString(TReadStream& Stream, int MaxLen);

void StreamWriteStrings(TBytes& Stream, const std::vector<std::string>& Texts, int MaxLen);
std::vector<std::string> StreamReadStrings(TReadStream& Stream, int MaxLen);

/// A 32-bit count and that many 32-bit values.
void StreamWriteIntegers(TBytes& Stream, const std::vector<int>& Values);
std::vector<int> StreamReadIntegers(TReadStream& Stream);
