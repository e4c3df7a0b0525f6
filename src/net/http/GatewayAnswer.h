#pragma once

#include <string>
#include <string_view>

#include "base/containers/Bytes.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The body of a gateway's answer: plain text, or Tone-scrambled text marked by the top bit of its first four bytes.
struct GatewayAnswer {
  /// The marked form; the plain one for a text that cannot carry the mark.
  static Bytes Write(std::string_view text);

  /// The text of either form. Throws `FormatError` for a body that ends, marked so far, before its fourth byte.
  static std::string Read(Bytes body);
};

}  // namespace RQFrame
