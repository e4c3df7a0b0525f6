#pragma once

#include "engine/audio/AudioClip.h"

namespace Testing {

/// A 16-bit mono WAV file whose every sample is `level`, so that a mix shows each source's gain.
Engine::Bytes LevelWav(float seconds, float level = 0.5f, int sample_rate = 8000);

inline std::shared_ptr<Engine::AudioClip> LevelClip(float seconds, float level = 0.5f) {
  return Engine::AudioClip::FromWav(LevelWav(seconds, level));
}

/// Runs one frame and gives the first left and right samples that were mixed in it.
std::pair<float, float> HearFrame();

}  // namespace Testing
