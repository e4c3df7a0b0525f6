#pragma once

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// Plays one clip at a time, in unscaled time. It stops at the clip's end and when it is disabled. Main thread only.
class AudioSource final : public Component {
 public:
  bool Loop = false;
  bool Mute = false;
  bool PlayOnEnable = false;
  /// A factor on speed and frequency; at 0 and below the sound stands still.
  float Pitch = 1.0f;
  /// 0 sounds the same everywhere; 1 comes from the object's place, as the `AudioListener` hears it.
  float SpatialBlend = 0.0f;
  /// A placed sound is at full volume up to the first distance, and stops getting fainter at the second.
  float MinDistance = 1.0f;
  float MaxDistance = 500.0f;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Another clip stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// Kept between 0 and 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = Clamp01(volume); }

  /// Starts the clip from its beginning. Nothing happens without a clip, or on a source that is not enabled.
  void Play();
  void Stop();
  bool IsPlaying() const { return is_playing_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

 private:
  friend class AudioMixer;

  /// Adds the next stretch of the sound to interleaved stereo samples.
  void MixInto(std::span<float> output) const;
  void Advance(size_t output_frames);
  double ClipFramesPerOutputFrame() const;
  std::array<float, 2> Gains() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  double position_ = 0.0;  // in the clip's frames
  bool is_playing_ = false;
  bool is_in_mixer_ = false;  // stays set after a stop, until the mixer has noticed
};

/// The ears. Without an enabled one, placed sounds are heard as if they were not placed.
class AudioListener final : public Component {
 public:
  /// The one that was enabled last.
  static Handle<AudioListener> Current();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Engine
