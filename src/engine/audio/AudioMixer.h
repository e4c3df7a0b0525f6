#pragma once

#include <span>

#include "base/objects/Delegate.h"

namespace Engine {

class AudioSource;

/// Mixes the playing sources to stereo at the end of each frame: into the sound device when one is open, and otherwise
/// by the clock alone, so that sounds end on time all the same. Main thread only.
class AudioMixer {
 public:
  static constexpr int kSampleRate = 48'000;

  /// Opens the default sound device; false when there is none.
  static bool OpenDevice();
  static void CloseDevice();

  /// Hears each stretch that is mixed, as interleaved left and right samples.
  static Multicast<void(std::span<const float>)>& Mixed();

 private:
  friend class AudioSource;

  struct State;

  static void Add(AudioSource& source);
  static void MixFrame();
};

}  // namespace Engine
