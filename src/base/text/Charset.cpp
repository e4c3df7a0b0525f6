/*
 * Converts text between UTF-8 and a named character set through ICU, with both directions sharing
 * one routine that measures first and then writes.
 */
#include "base/text/Charset.h"

#include <unicode/ucnv.h>

#include "base/Errors.h"

namespace Engine {
namespace {

constexpr const char* kUtf8 = "utf-8";

std::string Convert(std::string_view source, const std::string& from, const std::string& to) {
  if (source.empty()) return {};
  std::string target;
  UErrorCode status = U_ZERO_ERROR;
  do {  // The first round only measures.
    // ICU does nothing when it is handed a failed status, so the overflow of the measuring round
    // must be cleared before the round that writes.
    status = U_ZERO_ERROR;
    // With no room in `target`, ICU returns the length it needs and reports an overflow. The
    // second round then fits exactly; the missing terminator is only a warning, which `U_FAILURE`
    // lets pass.
    target.resize(ucnv_convert(to.c_str(), from.c_str(), target.data(), static_cast<int32_t>(target.size()),
                               source.data(), static_cast<int32_t>(source.size()), &status));
  } while (status == U_BUFFER_OVERFLOW_ERROR);
  if (U_FAILURE(status)) throw ArgumentError("Cannot convert text from " + from + " to " + to + ".");
  return target;
}

}  // namespace

Bytes EncodeText(std::string_view text, const std::string& charset) { return ToBytes(Convert(text, kUtf8, charset)); }

std::string DecodeText(ByteView bytes, const std::string& charset) { return Convert(AsText(bytes), charset, kUtf8); }

}  // namespace Engine
