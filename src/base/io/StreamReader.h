#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/io/Stream.h"

namespace Engine {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

/// Reads a stream as text, through a buffer. A character is one UTF-16 unit; bytes that do not decode give U+FFFD.
/// A leading byte-order mark is passed over, and with `detectEncoding` it also chooses the encoding.
class StreamReader {
 public:
  static constexpr int kDefaultBufferSize = 4096;

  explicit StreamReader(std::shared_ptr<Stream> stream, TextEncoding encoding = TextEncoding::Utf8,
                        bool detectEncoding = true, int bufferSize = kDefaultBufferSize, bool leaveOpen = false);
  StreamReader(std::shared_ptr<Stream> stream, bool detectEncoding);
  explicit StreamReader(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Utf8,
                        bool detectEncoding = true, int bufferSize = kDefaultBufferSize);
  StreamReader(const std::filesystem::path& path, bool detectEncoding);
  StreamReader(const StreamReader&) = delete;
  StreamReader& operator=(const StreamReader&) = delete;
  virtual ~StreamReader();

  /// The next character, or -1 at the end. The other readers do not go through an override.
  virtual int Read();
  int Peek();

  /// A line without its "\n", "\r\n" or "\r"; nothing at the end.
  std::optional<std::string> ReadLine();
  std::string ReadToEnd();

  /// Also closes the stream, unless that was to be left open. Destroying the reader does the same.
  void Close();

 protected:
  /// The most bytes that one character takes: a byte-order mark and the longest sequence.
  static constexpr size_t kLookahead = 7;

  struct Taken {
    int Character;
    size_t ByteCount;
  };

  /// The next `kLookahead` bytes, or all that are left.
  ByteView Upcoming();

  /// Decodes a character from `upcoming`, which stands for those bytes, and moves on by as many as it took.
  Taken Take(ByteView upcoming);

 private:
  struct Decoder {
    TextEncoding Encoding;
    bool Detects;
    bool AtStart = true;
    char16_t SecondOfPair = 0;

    int Next(ByteView& bytes);
    void PassByteOrderMark(ByteView& bytes);
    int NextOfUtf8(ByteView& bytes);
    int NextOfUtf16(ByteView& bytes) const;
  };

  std::shared_ptr<Stream> stream_;
  Decoder decoder_;
  bool leave_open_;
  Bytes buffer_;
  size_t start_ = 0;
  size_t end_ = 0;
};

}  // namespace Engine
