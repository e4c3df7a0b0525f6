/*
 * Builds WAV data of one constant level and listens to the mixer's output, so a test can read a
 * gain straight from a sample.
 */
#include "support/media/Sounds.h"

#include "engine/audio/AudioMixer.h"
#include "support/Frames.h"

namespace Testing {

using namespace Engine;

Bytes LevelWav(float seconds, float level, int sample_rate) {
  const auto count = static_cast<uint32_t>(std::lround(seconds * static_cast<float>(sample_rate)));
  Bytes file;
  const auto text = [&](std::string_view letters) { file.insert(file.end(), letters.begin(), letters.end()); };
  // Writes each value with its lowest byte first, as WAV requires.
  const auto numbers = [&](int width, std::initializer_list<int64_t> values) {
    for (const int64_t value : values) {
      for (int byte = 0; byte < width; ++byte) file.push_back(static_cast<uint8_t>(value >> (8 * byte)));
    }
  };
  text("RIFF");
  // The size of all that follows this field: 36 bytes of headers and 2 per sample. Half a second
  // at 8000 Hz is 4000 samples, which gives 8036.
  numbers(4, {36 + 2 * count});
  text("WAVEfmt ");
  numbers(4, {16});
  numbers(2, {1, 1});
  numbers(4, {sample_rate, 2 * sample_rate});
  numbers(2, {2, 16});
  text("data");
  numbers(4, {2 * count});
  // A level of 0.5 becomes 16384; 1 would become 32768, one more than 16 bits hold.
  for (uint32_t index = 0; index < count; ++index) numbers(2, {std::min(std::lround(level * 32768), 32767L)});
  return file;
}

// Each mix overwrites the pair, and without one it stays at zero. The listener refers to a local
// variable, so it is removed before returning.
std::pair<float, float> HearFrame() {
  std::pair<float, float> heard;
  const Delegate<void(std::span<const float>)> ear = [&](std::span<const float> mix) { heard = {mix[0], mix[1]}; };
  AudioMixer::Mixed() += ear;
  RunFrames();
  AudioMixer::Mixed() -= ear;
  return heard;
}

}  // namespace Testing
