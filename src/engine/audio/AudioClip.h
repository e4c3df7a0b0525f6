#pragma once

#include <vector>

#include "base/containers/Bytes.h"
#include "engine/content/Asset.h"

namespace Engine {

/// A sound, held whole in memory. Content gives one as a ".wav" file.
class AudioClip final : public Asset {
 public:
  /// Reads 8-, 16- or 24-bit integer or 32-bit float samples, mono or stereo. `FormatError` for anything else.
  static std::shared_ptr<AudioClip> FromWav(ByteView file);

  /// `samples` run from -1 to 1, with the channels (one or two) interleaved.
  AudioClip(std::vector<float> samples, int channels, int sample_rate);

  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  /// The number of samples in each channel.
  size_t FrameCount() const { return samples_.size() / channels_; }
  /// In seconds.
  float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sample_rate_); }
  /// A mono clip gives the same for both sides.
  float Sample(size_t frame, int side) const { return samples_[frame * channels_ + (channels_ == 2 ? side : 0)]; }

  int64_t MemorySize() const override { return static_cast<int64_t>(samples_.size() * sizeof(float)); }

 protected:
  void OnDestroyed() override { samples_ = std::vector<float>(); }

 private:
  std::vector<float> samples_;
  int channels_;
  int sample_rate_;
};

}  // namespace Engine
