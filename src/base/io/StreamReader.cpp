/*
 * Decodes a stream's bytes into UTF-16 units. `Upcoming` keeps a window of bytes in the buffer,
 * `Take` runs the decoder on it and advances `start_`, and `Read`, `ReadLine` and `ReadToEnd` draw
 * on these two. The decoder carries state from one character to the next: the encoding, whether
 * the text has begun, and a pending second half of a pair.
 */
#include "base/io/StreamReader.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/Errors.h"
#include "base/io/FileStream.h"
#include "base/text/Utf16.h"

namespace Engine {

StreamReader::StreamReader(std::shared_ptr<Stream> stream, TextEncoding encoding, bool detectEncoding, int bufferSize,
                           bool leaveOpen)
    : stream_(std::move(stream)), decoder_{encoding, detectEncoding}, leave_open_(leaveOpen) {
  if (!stream_) throw ArgumentNullError("stream");
  if (bufferSize <= 0) throw OutOfRangeError("The buffer size must be positive.");
  // Fewer than `kLookahead` bytes are left over at a refill, so there is always room for at least
  // `bufferSize` new ones.
  buffer_.resize(bufferSize + kLookahead);
}

StreamReader::StreamReader(std::shared_ptr<Stream> stream, bool detectEncoding)
    : StreamReader(std::move(stream), TextEncoding::Utf8, detectEncoding) {}

StreamReader::StreamReader(const std::filesystem::path& path, TextEncoding encoding, bool detectEncoding,
                           int bufferSize)
    : StreamReader(std::make_shared<FileStream>(path), encoding, detectEncoding, bufferSize) {}

StreamReader::StreamReader(const std::filesystem::path& path, bool detectEncoding)
    : StreamReader(path, TextEncoding::Utf8, detectEncoding) {}

StreamReader::~StreamReader() {
  try {
    Close();
  } catch (const IOError&) {
    // A stream that was only read has nothing to lose.
  }
}

int StreamReader::Read() { return Take(Upcoming()).Character; }

int StreamReader::Peek() {
  ByteView upcoming = Upcoming();
  // Works on a copy of the decoder, so the next `Read` still gives this character.
  return Decoder(decoder_).Next(upcoming);
}

std::optional<std::string> StreamReader::ReadLine() {
  int character = StreamReader::Read();
  if (character < 0) return std::nullopt;
  std::u16string line;
  for (; character >= 0 && character != '\n' && character != '\r'; character = StreamReader::Read()) {
    line += static_cast<char16_t>(character);
  }
  if (character == '\r' && Peek() == '\n') StreamReader::Read();
  return ToUtf8(line);
}

std::string StreamReader::ReadToEnd() {
  // Collected as UTF-16 first, because the halves of a pair can be converted only together.
  std::u16string text;
  for (int character; (character = StreamReader::Read()) >= 0;) text += static_cast<char16_t>(character);
  return ToUtf8(text);
}

void StreamReader::Close() {
  const auto stream = std::exchange(stream_, nullptr);
  if (stream && !leave_open_) stream->Close();
}

ByteView StreamReader::Upcoming() {
  if (!stream_) throw IOError("The reader is closed.");
  // A character could be cut off at the buffer's end, so the rest moves to the front and new bytes
  // follow: with `start_` 4090 and `end_` 4096, 6 bytes move and reading fills in from index 6.
  if (end_ - start_ < kLookahead) {
    end_ -= start_;
    std::memmove(buffer_.data(), buffer_.data() + std::exchange(start_, 0), end_);
    end_ += stream_->Read(std::span(buffer_).subspan(end_));
  }
  return ByteView(buffer_).subspan(start_, std::min(end_ - start_, kLookahead));
}

StreamReader::Taken StreamReader::Take(ByteView upcoming) {
  ByteView rest = upcoming;
  const int character = decoder_.Next(rest);
  // In UTF-8 the second half of a pair takes 0 bytes, since the first already took the whole
  // sequence.
  const size_t count = upcoming.size() - rest.size();
  start_ += count;
  return {character, count};
}

int StreamReader::Decoder::Next(ByteView& bytes) {
  if (std::exchange(AtStart, false)) PassByteOrderMark(bytes);
  // Comes before the test for empty input, or a pair at the very end would lose its second half.
  if (SecondOfPair != 0) return std::exchange(SecondOfPair, 0);
  if (bytes.empty()) return -1;
  return Encoding == TextEncoding::Utf8 ? NextOfUtf8(bytes) : NextOfUtf16(bytes);
}

void StreamReader::Decoder::PassByteOrderMark(ByteView& bytes) {
  static constexpr std::pair<TextEncoding, std::string_view> kMarks[] = {
      {TextEncoding::Utf8, "\xEF\xBB\xBF"},
      {TextEncoding::Utf16LittleEndian, "\xFF\xFE"},
      {TextEncoding::Utf16BigEndian, "\xFE\xFF"},
  };
  for (const auto& [encoding, mark] : kMarks) {
    if (!(Detects || encoding == Encoding) || !AsText(bytes).starts_with(mark)) continue;
    Encoding = encoding;
    bytes = bytes.subspan(mark.size());
    return;
  }
}

int StreamReader::Decoder::NextOfUtf8(ByteView& bytes) {
  std::string_view text = AsText(bytes);
  const char32_t code_point = TakeCodePoint(text);
  bytes = AsBytes(text);
  if (U16_LENGTH(code_point) == 1) return static_cast<int>(code_point);
  // U+1F600 gives 0xD83D now and 0xDE00 on the next call.
  SecondOfPair = U16_TRAIL(code_point);
  return U16_LEAD(code_point);
}

int StreamReader::Decoder::NextOfUtf16(ByteView& bytes) const {
  const ByteView unit = bytes.first(std::min<size_t>(bytes.size(), 2));
  bytes = bytes.subspan(unit.size());
  // An odd byte at the end is no whole unit.
  if (unit.size() < 2) return kReplacementCharacter;
  return Encoding == TextEncoding::Utf16BigEndian ? unit[0] << 8 | unit[1] : unit[1] << 8 | unit[0];
}

}  // namespace Engine
