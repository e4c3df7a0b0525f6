#pragma once

#include <vector>

#include "audio/channels/AudioChannelId.h"
#include "base/containers/OrderedMap.h"
#include "engine/audio/AudioSource.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The fixed set of audio sources that the channels borrow. They are made once, on the pool's own scene object. Main
/// thread only.
class AudioSourcePool : public Component {
 public:
  using Usage = OrderedMap<AudioChannelId, int>;

  /// The one that was created last. It tests false once that one has been destroyed.
  static inline Handle<AudioSourcePool> Instance;

  int MaxAudioSource = 0;
  /// The free sources; the last is the next to be handed out.
  std::vector<Handle<AudioSource>> AudioSourceStack;
  /// How many sources each channel holds.
  Usage AudioSourceUsage;

  /// Makes the sources. Creating the component does this with `MaxAudioSource`.
  void Init(int max_audio_source);

  /// A source without a clip; null when none is free.
  Handle<AudioSource> RequestAudioSource(AudioChannelId id);
  /// Stops the source if need be, and clears its clip.
  void ReclaimAudioSource(AudioChannelId id, Handle<AudioSource> source);

  /// Logs `AudioSourceUsage` at debug level.
  void DumpUsage() const;

  static void addOrUpdate(Usage& map, AudioChannelId key, int delta) { map[key] += delta; }

 protected:
  void OnCreated() override;
};

}  // namespace RQFrame
