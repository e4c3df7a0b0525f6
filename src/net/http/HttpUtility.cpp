#include "net/http/HttpUtility.h"

#include <charconv>

#include "base/text/Charset.h"
#include "base/text/Utf16.h"

namespace RQFrame {
namespace {

/// Takes `prefix` and so many hexadecimal digits from the start of `text`, if that is how it starts.
std::optional<char16_t> TakeEscape(std::u16string_view& text, std::u16string_view prefix, size_t digit_count) {
  if (!text.starts_with(prefix) || text.size() < prefix.size() + digit_count) return std::nullopt;
  const std::string digits = ToUtf8(text.substr(prefix.size(), digit_count));
  const char* end = digits.data() + digits.size();
  uint16_t value = 0;
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  text.remove_prefix(prefix.size() + digit_count);
  return value;
}

/// Characters beyond ASCII wait until their run ends, so that the halves of a surrogate pair are encoded together.
class ByteCollector {
 public:
  explicit ByteCollector(std::string encoding) : encoding_(std::move(encoding)) {}

  void AddByte(char16_t value) {
    EncodeWaiting();
    bytes_.push_back(static_cast<uint8_t>(value));
  }

  void AddUnit(char16_t unit) {
    if (unit < 0x80) return AddByte(unit);
    waiting_ += unit;
  }

  std::string Decode() {
    EncodeWaiting();
    return DecodeText(bytes_, encoding_);
  }

 private:
  void EncodeWaiting() {
    if (waiting_.empty()) return;
    const Bytes encoded = EncodeText(ToUtf8(std::exchange(waiting_, {})), encoding_);
    bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
  }

  std::string encoding_;
  std::u16string waiting_;
  Bytes bytes_;
};

}  // namespace

std::optional<std::string> HttpUtility::UrlDecode(const std::optional<std::string>& text, const std::string& encoding) {
  if (!text || text->find_first_of("%+") == std::string::npos) return text;
  const std::u16string units = ToUtf16(*text);
  ByteCollector collector(encoding);
  for (std::u16string_view rest = units; !rest.empty();) {
    if (const auto unit = TakeEscape(rest, u"%u", 4)) {
      collector.AddUnit(*unit);
    } else if (const auto byte = TakeEscape(rest, u"%", 2)) {
      collector.AddByte(*byte);
    } else {
      collector.AddUnit(rest.front() == u'+' ? u' ' : rest.front());
      rest.remove_prefix(1);
    }
  }
  return collector.Decode();
}

}  // namespace RQFrame
