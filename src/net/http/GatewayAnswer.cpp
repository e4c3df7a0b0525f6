#include "net/http/GatewayAnswer.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/text/Utf16.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {
namespace {

constexpr size_t kMarkLength = 4;
constexpr uint8_t kMarkBit = 0x80;

std::span<uint8_t> MarkOf(Bytes& body) { return {body.data(), std::min(body.size(), kMarkLength)}; }

bool HasMarkBit(uint8_t byte) { return (byte & kMarkBit) != 0; }

}  // namespace

Bytes GatewayAnswer::Write(std::string_view text) {
  Bytes body = ToBytes(text);
  RQUtil::EncryptTone(body);
  // The mark would wipe out a top bit that belongs to the text.
  if (body.size() < kMarkLength || std::ranges::any_of(MarkOf(body), HasMarkBit)) return ToBytes(text);
  for (uint8_t& byte : MarkOf(body)) byte |= kMarkBit;
  return body;
}

std::string GatewayAnswer::Read(Bytes body) {
  if (std::ranges::all_of(MarkOf(body), HasMarkBit)) {
    if (body.size() < kMarkLength) throw FormatError("The answer is too short to be read.");
    for (uint8_t& byte : MarkOf(body)) byte ^= kMarkBit;
    RQUtil::DecryptTone(body);
  }
  return ToValidUtf8(AsText(body));
}

}  // namespace RQFrame
