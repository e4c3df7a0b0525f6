#include "net/http/Crypto.h"

#include "base/crypto/Encodings.h"
#include "base/text/Utf16.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {

std::string Crypto::encodeBase64(std::string_view text) { return ToBase64(AsBytes(text)); }

std::string Crypto::decodeBase64(std::string_view text) { return ToValidUtf8(AsText(FromBase64(text))); }

std::string Crypto::encodeRQBase64(std::string_view text) {
  Bytes bytes = ToBytes(text);
  RQUtil::EncryptTone(bytes);
  return ToBase64(bytes);
}

std::string Crypto::decodeRQBase64(std::string_view text) {
  Bytes bytes = FromBase64(text);
  RQUtil::DecryptTone(bytes);
  return ToValidUtf8(AsText(bytes));
}

}  // namespace RQFrame
