#pragma once

#include <string>
#include <string_view>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The text forms of the gateways' exchanges. The scrambler has no key: it hides parameters from a glance, no more.
/// The decoders throw `FormatError` for text that is not Base64. Any thread.
struct Crypto {
  static std::string encodeBase64(std::string_view text);
  static std::string decodeBase64(std::string_view text);

  /// Base64 of the Tone-scrambled bytes, and back.
  static std::string encodeRQBase64(std::string_view text);
  static std::string decodeRQBase64(std::string_view text);

  static std::string encryptHttpData(std::string_view data) { return encodeRQBase64(data); }
  static std::string decryptHttpData(std::string_view data) { return decodeRQBase64(data); }
};

}  // namespace RQFrame
