#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/channels/AudioEvent.h"

namespace RQFrame {

/// One priority level below an `AudioManager`. It plays events on sources from the `AudioSourcePool`, gives those back
/// after the frame in which it finds them silent, and steps its volumes down and up again around the higher channels.
/// Volumes move by whole steps of 0.1, so they may pass their target. Main thread only.
class AudioChannel : public Component {
 public:
  using ChannelEmptyCallback = Delegate<void(Handle<AudioChannel> channel)>;
  using FadeOutFinishCallback = Action;

  AudioChannelId ChannelId = AudioChannelId::BackgroundChannel;
  float Volume = 1.0f;
  /// A factor from 0 to 1 on the volume while a higher channel plays.
  float VolumeDecrementPercentage = 1.0f;
  /// With this many events (not sources) tracked, every play is refused.
  int MaxAudioSourceUsage = 10;

  /// The events that hold a source, in order of first play. A looping one stays for good.
  std::vector<std::shared_ptr<AudioEvent>> PlayingAudioEvents;
  /// Raised when the last of them goes.
  Multicast<void(Handle<AudioChannel> channel)> EmptyCallback;
  /// The restore and the duck, each while it runs.
  RoutineHandle BatchIncVolumeRoutine;
  RoutineHandle BatchDecVolumeRoutine;
  /// The name of `ChannelId`, for log lines.
  std::string TAG;

  /// Gives whether a source started.
  bool PlayAudioEvent(const std::shared_ptr<AudioEvent>& audio_event, bool high_channel_is_playing);
  bool IsThereAnyEventPlaying() const { return !PlayingAudioEvents.empty(); }

  void RegisterChannelEmptyCallback(ChannelEmptyCallback callback) { EmptyCallback += std::move(callback); }
  void DeregisterChannelEmptyCallback(const ChannelEmptyCallback& callback) { EmptyCallback -= callback; }

  /// Ducks: a step down every 0.2 s. It takes over from a restore.
  void DecrementVolumeWhenHighPriorityChannelPlaying();
  /// Restores: a step up every 0.1 s. It takes over from a duck.
  void RestoreDefaultVolume();
  /// Steps every source towards its event's `TargetVolume`, until a pass finds nothing to do.
  Steps BatchVolumeOperationRoutine(bool inc);

  /// Null at `MaxAudioSourceUsage`, and when the pool has none.
  Handle<AudioSource> GetFreeAudioSource();
  void ReclaimAudioSource(Handle<AudioSource> source);
  float CalcEventVolume(const AudioEvent& audio_event, bool high_channel_is_playing) const;
  /// Sets a free source up for the event and adds it to the event's sources, without starting it. Null without one.
  Handle<AudioSource> PackAudioSource(std::shared_ptr<AudioClip> clip, AudioEvent& audio_event,
                                      bool high_channel_is_playing);
  /// Gives back the sources that have ended, unless the event loops.
  void UpdateEvent(AudioEvent& audio_event);
  /// Takes the oldest source from the event at once, and gives it back to the pool when it has faded out.
  void PopAudioEventFirstAudioSource(AudioEvent& audio_event);

  Steps FadeOut(Handle<AudioSource> source, float volume, FadeOutFinishCallback finish_callback);
  Steps FadeIn(Handle<AudioSource> source, float volume);

  /// Logs the tracked events at debug level.
  void DumpPlayingEvent() const;

 protected:
  void OnCreated() override;
  void OnLateFrame() override;

 private:
  /// Applies the event's play-count limit, and gives whether the play may go on.
  bool MakeRoomFor(AudioEvent& audio_event);
  void StartBatch(bool inc);
  RoutineHandle& BatchRoutine(bool inc) { return inc ? BatchIncVolumeRoutine : BatchDecVolumeRoutine; }
  /// Gives whether any volume changed.
  bool StepTowardsTargets(bool inc);
  void StepVolume(Handle<AudioSource> source, bool inc);
};

}  // namespace RQFrame
