#pragma once

#include <optional>
#include <string>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// URL decoding for the game. Any thread.
struct HttpUtility {
  /// Turns "+" into a blank, "%41" into a byte and "%u0041" into a UTF-16 unit, and reads the bytes in `encoding`
  /// ("utf-8", "gbk", "iso-8859-1"...). A "%" that starts no such escape stays. Throws `ArgumentError` for an unknown
  /// encoding.
  static std::optional<std::string> UrlDecode(const std::optional<std::string>& text,
                                              const std::string& encoding = "utf-8");
};

}  // namespace RQFrame
