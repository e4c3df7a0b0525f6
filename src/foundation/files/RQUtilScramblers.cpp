#include <algorithm>
#include <array>
#include <bit>

#include "base/containers/Slice.h"
#include "base/crypto/Des.h"
#include "base/crypto/Encodings.h"
#include "base/crypto/Md5.h"
#include "base/io/Stream.h"
#include "engine/EngineLog.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {
namespace {

constexpr size_t kToneStartModulus = 97;
constexpr size_t kToneStartAddend = 13;
constexpr size_t kStepModulus = 7;
constexpr int kStepBias = 5;
constexpr int kLargestToneBlock = 1000 * 1024 * 1024;

enum Direction { kScramble = 1, kUnscramble = -1 };

/// Both scramblers add to each byte a step taken from a rotating 8-bit state and, for Tone, from the position modulo
/// 7. So the steps repeat every 56 bytes, and a run of them can be added to the data a vector at a time.
/// `stepSource(i)` is the number from which byte i's step is taken.
void AddSteps(std::span<uint8_t> data, Direction direction, auto stepSource) {
  constexpr size_t kPeriod = 8 * kStepModulus;
  constexpr size_t kRunSize = 16 * kPeriod;

  std::array<uint8_t, kRunSize> steps;
  const size_t needed = std::min(data.size(), kRunSize);
  for (size_t i = 0; i < std::min(needed, kPeriod); ++i) {
    steps[i] = static_cast<uint8_t>(direction * (static_cast<int>(stepSource(i) % kStepModulus) - kStepBias));
  }
  for (size_t at = kPeriod; at < needed; at += kPeriod) std::copy_n(steps.data(), kPeriod, steps.data() + at);

  for (size_t done = 0; done < data.size(); done += kRunSize) {
    uint8_t* const run = data.data() + done;
    const size_t size = std::min(data.size() - done, kRunSize);
    for (size_t i = 0; i < size; ++i) run[i] += steps[i];
  }
}

uint8_t Rotated(uint8_t state, size_t times) { return std::rotl(state, static_cast<int>(times % 8)); }

/// `position` is that of the range's first byte in its array.
void Tone(std::span<uint8_t> range, size_t position, Direction direction) {
  if (!DefinitionCfg::EncryptSupport) return;
  const size_t half = range.size() / 2 % 256;
  const auto start = static_cast<uint8_t>(half % kToneStartModulus + kToneStartAddend);
  AddSteps(range, direction, [=](size_t i) { return Rotated(start, i + 1) + half + position + i; });
}

void Ione(std::span<uint8_t> range, int32_t& seed, Direction direction) {
  if (range.empty()) return;
  // Only the first byte sees the whole seed; what it leaves has 8 bits, for which the same shifts are a rotation.
  const auto bits = static_cast<uint32_t>(seed);
  const auto first = static_cast<uint8_t>(bits << 1 | bits >> 7);
  AddSteps(range, direction, [first](size_t i) { return Rotated(first, i); });
  seed = Rotated(first, range.size() - 1);
}

/// -1 when the stream ends first.
int ReadBigEndian(Stream& stream) {
  uint8_t bytes[4];
  if (stream.Read(bytes) < sizeof bytes) return -1;
  return bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

int BlockLength(Stream& stream, int count, bool readSize) {
  if (readSize) count = ReadBigEndian(stream);
  if (count >= 0 && count <= kLargestToneBlock) return count;
  EngineLog::Error((count < 0 ? "[ReadDecryptTone] ERROR count:" : "[ReadDecryptTone] ERROR too big count:") +
                   std::to_string(count));
  return 0;
}

}  // namespace

std::span<uint8_t> RQUtil::EncryptTone(std::span<uint8_t> data, int offset, int count) {
  Tone(Slice(data, offset, count), offset, kScramble);
  return data;
}

std::span<uint8_t> RQUtil::DecryptTone(std::span<uint8_t> data, int offset, int count) {
  Tone(Slice(data, offset, count), offset, kUnscramble);
  return data;
}

std::span<uint8_t> RQUtil::EncryptTone(std::span<uint8_t> data) {
  Tone(data, 0, kScramble);
  return data;
}

std::span<uint8_t> RQUtil::DecryptTone(std::span<uint8_t> data) {
  Tone(data, 0, kUnscramble);
  return data;
}

std::span<uint8_t> RQUtil::EncryptIone(std::span<uint8_t> data, int offset, int count, int32_t& seed) {
  EncryptIone(Slice(data, offset, count), seed);
  return data;
}

std::span<uint8_t> RQUtil::DecryptIone(std::span<uint8_t> data, int offset, int count, int32_t& seed) {
  DecryptIone(Slice(data, offset, count), seed);
  return data;
}

std::span<uint8_t> RQUtil::EncryptIone(std::span<uint8_t> data, int32_t& seed) {
  Ione(data, seed, kScramble);
  return data;
}

std::span<uint8_t> RQUtil::DecryptIone(std::span<uint8_t> data, int32_t& seed) {
  Ione(data, seed, kUnscramble);
  return data;
}

std::span<uint8_t> RQUtil::WriteEncryptTone(Stream& stream, std::span<uint8_t> data, int offset, int count,
                                            bool writeSize) {
  EncryptTone(data, offset, count);
  const auto byte = [count](int shift) { return static_cast<uint8_t>(count >> shift); };
  if (writeSize) stream.Write(std::array{byte(24), byte(16), byte(8), byte(0)});
  stream.Write(data.subspan(offset, count));
  return data;
}

std::span<uint8_t> RQUtil::ReadDecryptTone(Stream& stream, std::span<uint8_t> data, int offset, int& count,
                                           bool readSize) {
  count = BlockLength(stream, count, readSize);
  return DecryptTone(data, offset, static_cast<int>(stream.Read(Slice(data, offset, count))));
}

Bytes RQUtil::ReadDecryptTone(Stream& stream, std::nullptr_t, int offset, int& count, bool readSize) {
  count = BlockLength(stream, count, readSize);
  Bytes data(static_cast<size_t>(std::max(offset, 0)) + count);
  ReadDecryptTone(stream, data, offset, count, false);
  return data;
}

Bytes RQUtil::ReadAllBytes(Stream& stream) { return stream.ReadToEnd(); }

Bytes RQUtil::Encrypt(ByteView buffer, ByteView key) {
  return DefinitionCfg::EncryptSupport ? DesEncrypt(buffer, key, key) : Bytes(buffer.begin(), buffer.end());
}

Bytes RQUtil::Decrypt(ByteView buffer, ByteView key) {
  return DefinitionCfg::EncryptSupport ? DesDecrypt(buffer, key, key) : Bytes(buffer.begin(), buffer.end());
}

std::string RQUtil::DecryptDESStr(std::string_view data, std::string_view key) {
  return ToUpperHex(Encrypt(AsBytes(data), AsBytes(key)));
}

std::string RQUtil::DecryptMD5Str(std::string_view data) { return ToUpperHex(Md5(AsBytes(data))); }

}  // namespace RQFrame
