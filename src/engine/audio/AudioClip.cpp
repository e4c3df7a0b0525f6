/*
 * Turns the bytes of a WAV file into a clip of float samples. FromWav checks the file header,
 * finds the format and data chunks by name, and decodes each sample from its bit width. All
 * numbers are read through LittleEndian, whose bounds check turns a truncated file into a
 * FormatError.
 */
#include "engine/audio/AudioClip.h"

#include <bit>

#include "engine/content/AssetKind.h"

namespace Engine {
namespace {

constexpr uint32_t kIntegerEncoding = 1;
constexpr uint32_t kFloatEncoding = 3;

// Reads from the last byte down, so the bytes 44 AC (hex) give AC44, which is 44100. `size` may be
// at most 4, or the upper bytes would be shifted out.
uint32_t LittleEndian(ByteView bytes, size_t offset, size_t size) {
  if (offset + size > bytes.size()) throw FormatError("the WAV file is cut short");
  uint32_t number = 0;
  while (size-- > 0) number = number << 8 | bytes[offset + size];
  return number;
}

// Starts after the 12-byte file header. The loop has no end condition of its own: without a match,
// reading the next chunk's size runs past the end and throws. Each search starts anew, so the
// order of the chunks does not matter.
ByteView FindChunk(ByteView file, std::string_view name) {
  for (size_t offset = 12;;) {
    const size_t size = LittleEndian(file, offset + 4, 4);
    // The read above has shown that 8 bytes exist at `offset`, so this subtraction cannot wrap
    // around.
    if (size > file.size() - offset - 8) throw FormatError("the WAV file is cut short");
    if (AsText(file.subspan(offset, 4)) == name) return file.subspan(offset + 8, size);
    // Chunks are padded to an even length. One of 5 bytes at offset 12 is followed by the next at
    // 12 + 8 + 5 + 1 = 26.
    offset += 8 + size + size % 2;
  }
}

// 8-bit samples are unsigned around 128, so 0 gives -1 and 128 gives 0. Wider integers are shifted
// up until their sign bit is the top bit, so one division fits both widths: the 16-bit value 4000
// (hex) becomes 0.5. NaN and infinity turn into silence, since they would spoil every sound mixed
// with them.
float DecodeSample(uint32_t raw, uint32_t bits) {
  if (bits == 8) return (static_cast<float>(raw) - 128.0f) / 128.0f;
  if (bits < 32) return static_cast<float>(static_cast<int32_t>(raw << (32 - bits))) / 2147483648.0f;
  const auto sample = std::bit_cast<float>(raw);
  return std::isfinite(sample) ? sample : 0.0f;
}

AssetList ReadWav(const AssetSource& source) { return {AudioClip::FromWav(source.Data)}; }

}  // namespace

RQ_CLASS(AudioClip, Asset).Property("Length", &AudioClip::Length);
RQ_ASSET_KIND(ReadWav, ".wav");

AudioClip::AudioClip(std::vector<float> samples, int channels, int sample_rate)
    : samples_(std::move(samples)), channels_(channels), sample_rate_(sample_rate) {
  // FrameCount divides by the channels and Length by the rate, so neither may be 0.
  if (channels < 1 || channels > 2 || sample_rate <= 0) throw ArgumentError("a clip is mono or stereo, and has a rate");
}

std::shared_ptr<AudioClip> AudioClip::FromWav(ByteView file) {
  if (file.size() < 12 || AsText(file.first(4)) != "RIFF" || AsText(file.subspan(8, 4)) != "WAVE") {
    throw FormatError("this is not a WAV file");
  }
  const ByteView format = FindChunk(file, "fmt ");
  const uint32_t encoding = LittleEndian(format, 0, 2);
  const uint32_t channels = LittleEndian(format, 2, 2);
  const uint32_t rate = LittleEndian(format, 4, 4);
  const uint32_t bits = LittleEndian(format, 14, 2);
  const bool is_known =
      encoding == kIntegerEncoding ? bits == 8 || bits == 16 || bits == 24 : encoding == kFloatEncoding && bits == 32;
  if (!is_known || channels < 1 || channels > 2 || rate < 1 || rate > 384'000) {
    throw FormatError("the WAV file's encoding is not supported");
  }

  const ByteView data = FindChunk(file, "data");
  const size_t width = bits / 8;
  // The division drops an incomplete last sample: 7 bytes at 16 bits give 3 samples. `width` is at
  // least 1 because the bit widths were checked above.
  std::vector<float> samples(data.size() / width);
  for (size_t index = 0; index < samples.size(); ++index) {
    samples[index] = DecodeSample(LittleEndian(data, index * width, width), bits);
  }
  return New<AudioClip>(std::move(samples), static_cast<int>(channels), static_cast<int>(rate));
}

}  // namespace Engine
