/*
 * Packs an effect's settings into a fixed buffer and returns the buffer's MD5 as text. `Of` fixes
 * the order of the parts, and `KeyBuffer` appends each at `position_`, which the next part relies
 * on. The strength curve and `once` are not packed, so effects that differ only there share a key.
 */
#include "widgets/effects/materials/EffectMaterialKey.h"

#include <algorithm>
#include <bit>

#include "base/crypto/Encodings.h"
#include "base/crypto/Md5.h"

namespace RQFrame {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers enter the key as they lie in memory");

/// The bytes that a key is the digest of.
class KeyBuffer {
 public:
  // Each number takes the width of its own type, so changing a field's type moves all that
  // follows. As bits are copied, 0.0 and -0.0 give different keys.
  void AddNumbers(auto... numbers) { (Add(std::bit_cast<std::array<uint8_t, sizeof numbers>>(numbers)), ...); }
  void AddText(std::string_view text) { Add(AsBytes(text)); }

  /// A name beyond its area runs on, beneath whatever is added later.
  void AddName(const Texture& texture) {
    Write(AsBytes(texture.Name()));
    position_ += kNameArea;
  }

  std::string Digest() const { return ToUpperHex(Md5(bytes_)); }

 private:
  static constexpr size_t kNameArea = 256;

  void Add(ByteView bytes) {
    Write(bytes);
    position_ += bytes.size();
  }

  void Write(ByteView bytes) {
    std::copy_n(bytes.begin(), std::min(bytes.size(), bytes_.size() - position_), bytes_.begin() + position_);
  }

  // The digest covers the whole array, so the unused tail has to be zero. With all three textures,
  // 891 bytes are passed.
  std::array<uint8_t, 1131> bytes_{};
  size_t position_ = 0;
};

}  // namespace

std::string EffectMaterialKey::Of(const EffectMaterialScript& effect) {
  KeyBuffer buffer;
  buffer.AddNumbers(effect.blend, effect.layer);
  buffer.AddNumbers(effect.color.a, effect.color.r, effect.color.g, effect.color.b, effect.brightness);
  // A missing texture adds nothing, not even a gap: `tileRow` lies at byte 298 with a main texture
  // and at 22 without.
  if (IsAlive(effect.mainTex)) {
    buffer.AddName(*effect.mainTex);
    buffer.AddNumbers(effect.uoffset, effect.voffset, effect.uscale, effect.vscale, effect.uvrotate);
  }
  buffer.AddNumbers(effect.tileRow, effect.tileCol, effect.seqType, effect.seqValue, effect.delay);
  if (IsAlive(effect.maskTex)) {
    buffer.AddName(*effect.maskTex);
    buffer.AddNumbers(effect.maskuoffset(), effect.maskvoffset(), effect.maskuscale, effect.maskvscale,
                      effect.maskuvrotate);
  }
  if (IsAlive(effect.flowTex)) {
    buffer.AddName(*effect.flowTex);
    buffer.AddNumbers(effect.flowuspeed, effect.flowvspeed, effect.flowDelayTime, effect.flowStopTime,
                      effect.flowOffset, effect.flowRotate, effect.flowStrengthValue);
  }
  buffer.AddNumbers(effect.forceSeparateAlpha);
  buffer.AddText(kMaskKeywords.For(effect.maskTex) + kFlowKeywords.For(effect.flowTex));
  return buffer.Digest();
}

}  // namespace RQFrame
