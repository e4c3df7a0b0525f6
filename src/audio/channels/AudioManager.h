#pragma once

#include <memory>
#include <vector>

#include "audio/channels/AudioChannel.h"

namespace RQFrame {

/// Plays sound events on the `AudioChannel`s at and below its scene object. An event that starts ducks every lower
/// channel; a channel that runs empty brings back the nearest lower one. The scene also needs an `AudioSourcePool`.
/// Refusals are lines in `SoundLog`. Main thread only.
class AudioManager : public Component {
 public:
  /// The one that was created last. It tests false once that one has been destroyed.
  static inline Handle<AudioManager> Instance;

  /// Lowest priority first.
  std::vector<Handle<AudioChannel>> AudioChannels;
  /// Nothing plays until the scene or the game clears this.
  bool Mute = true;

  void PlayAudioEvent(const std::shared_ptr<AudioEvent>& audio_event);

  /// Null when there is none.
  Handle<AudioChannel> GetAudioChannelById(AudioChannelId id) const;
  bool IsThereAnyHighPriorityChannelPlaying(Handle<AudioChannel> channel) const;

  /// What each channel calls when it runs empty.
  void ChannelEmptyCallback(Handle<AudioChannel> channel) { RestoreAllChannelVolume(channel); }
  /// Restores the nearest lower channel that plays, unless a higher one does. Those below it stay ducked.
  void RestoreAllChannelVolume(Handle<AudioChannel> empty_channel);

 protected:
  void OnCreated() override;

 private:
  Handle<AudioChannel> FirstPlayingAbove(AudioChannelId id) const;
  Handle<AudioChannel> FirstPlayingBelow(AudioChannelId id) const;
};

}  // namespace RQFrame
