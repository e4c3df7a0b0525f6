#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/containers/Bytes.h"
#include "base/text/Format.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Text to bytes, and values to text. The default encoding is UTF-8. Any thread.
struct StringHelper {
  static Bytes ToBytes(std::string_view str) { return ToUtf8(str); }
  static Bytes ToByteArray(std::string_view str) { return ToUtf8(str); }
  static Bytes ToUtf8(std::string_view str) { return Engine::ToBytes(str); }

  /// Throws `ArgumentError` for an odd number of characters and `FormatError` for one that is no digit.
  static Bytes HexToBytes(std::string_view hexString);

  template <class... Arguments>
  static std::string Fmt(std::string_view text, const Arguments&... args) {
    return Format(text, args...);
  }

  /// A comma follows every item, the last one too: "1,2,".
  template <class List>
  static std::string ListToString(const List& list) {
    std::string text;
    for (const auto& item : list) text += TextOf(item) + ",";
    return text;
  }

  /// Throws `NullReferenceError` for null.
  static std::string MessageToStr(const Value& message);

  /// Dictionary order, with absent text first.
  static int CompareTo(std::optional<std::string_view> a, std::optional<std::string_view> b);
};

}  // namespace RQFrame
