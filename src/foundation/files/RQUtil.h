#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/containers/Bytes.h"
#include "foundation/Vocabulary.h"

namespace Engine {
class Bundle;
class Stream;
}  // namespace Engine

namespace RQFrame {

class RQBundleCreateRequestProxy;

/// The scramblers, ciphers and hashed file names that the client shares with the packer and the servers. Every rule
/// here is part of a file or message format. A range outside its array or text throws `OutOfRangeError`. Any thread.
struct RQUtil {
  // The scramblers work in place and give back `data`. Without a range they take all of it.

  /// The steps depend on `count` and on each byte's position in `data`: unscramble at the same offset.
  static std::span<uint8_t> EncryptTone(std::span<uint8_t> data, int offset, int count);
  static std::span<uint8_t> DecryptTone(std::span<uint8_t> data, int offset, int count);
  static std::span<uint8_t> EncryptTone(std::span<uint8_t> data);
  static std::span<uint8_t> DecryptTone(std::span<uint8_t> data);

  /// `seed` moves on with each byte, so a file can be taken in pieces. A file starts from `FileUtils::SEED_IONE`.
  static std::span<uint8_t> EncryptIone(std::span<uint8_t> data, int offset, int count, int32_t& seed);
  static std::span<uint8_t> DecryptIone(std::span<uint8_t> data, int offset, int count, int32_t& seed);
  static std::span<uint8_t> EncryptIone(std::span<uint8_t> data, int32_t& seed);
  static std::span<uint8_t> DecryptIone(std::span<uint8_t> data, int32_t& seed);

  /// Scrambles the range in place and writes it; with `writeSize`, behind its big-endian length, as a Tone block.
  static std::span<uint8_t> WriteEncryptTone(Stream& stream, std::span<uint8_t> data, int offset, int count,
                                             bool writeSize);

  /// Reads `count` bytes to `offset` and unscrambles them; with `readSize`, `count` comes from the stream. An
  /// impossible count goes to the engine's log and becomes 0. Given null, it makes an array of the right size.
  static std::span<uint8_t> ReadDecryptTone(Stream& stream, std::span<uint8_t> data, int offset, int& count,
                                            bool readSize);
  static Bytes ReadDecryptTone(Stream& stream, std::nullptr_t, int offset, int& count, bool readSize);

  static Bytes ReadAllBytes(Stream& stream);

  /// DES, with the 8-byte key also as the initialisation vector.
  static Bytes Encrypt(ByteView buffer, ByteView key);
  static Bytes Decrypt(ByteView buffer, ByteView key);
  /// Without a key: the Tone scramble, in place.
  static std::span<uint8_t> Encrypt(std::span<uint8_t> buffer, std::nullptr_t) { return EncryptTone(buffer); }
  static std::span<uint8_t> Decrypt(std::span<uint8_t> buffer, std::nullptr_t) { return DecryptTone(buffer); }

  /// Despite their names, these encipher and digest. Both give upper-case hexadecimal.
  static std::string DecryptDESStr(std::string_view data, std::string_view key);
  static std::string DecryptMD5Str(std::string_view data);

  /// The ten-digit hash of a file name, or of `count` UTF-16 units of it (-1: all the rest).
  static int32_t toRQCode(std::string_view txt, int offset = 0, int count = -1);
  /// A text's hash, from 0 to 4294967295, the same in every run.
  static int64_t toHashCode(std::string_view str);

  /// The name's hash and the kind's extension.
  static std::string toEncryptToneName(std::string_view fileName);
  static std::string toEncryptHoneName(std::string_view fileName);
  static std::string toEncryptIoneName(std::string_view fileName);
  static std::string toEncryptMoneName(std::string_view fileName);
  /// ".tone" for ".json", ".txt" and ".manifest" files; else ".hone".
  static std::string toEncryptAutoName(std::string_view fileName);
  /// "BUCKET/HASH.EXT", in one of `subCount` buckets; without `extType` the extension is the automatic one.
  static std::string toEncryptNameWithSubName(std::string_view fileName, int subCount = 100,
                                              std::optional<std::string_view> extType = std::nullopt);

  /// These two open a bundle behind the header that a ".hone" file has. Main thread only; defined beside the proxy.
  static std::shared_ptr<RQBundleCreateRequestProxy> LoadFromFileAsync(const std::string& path, uint32_t crc);
  static std::shared_ptr<Bundle> LoadFromFile(const std::string& path, uint32_t crc);

  /// Both with forward slashes.
  static std::string GetDirectoryName(std::string_view fileName);
  static std::string GetFileName(std::string_view fileName);
};

}  // namespace RQFrame
