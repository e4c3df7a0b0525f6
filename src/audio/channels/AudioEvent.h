#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "audio/channels/AudioChannelId.h"
#include "engine/audio/AudioSource.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What a play does when its event is at `PlayCountLimit`.
enum class PlayCountExaustedBehaviour {
  /// Refuses the new play.
  Stop,
  /// Fades the event's oldest source out, and plays.
  ReplaceFirst,
};

/// One kind of sound, as a data asset for `AudioManager::PlayAudioEvent`. All its plays share the one asset, which also
/// keeps their running state. Main thread only.
class AudioEvent : public DataAsset {
 public:
  float MinDistance = 1.0f;
  float MaxDistance = 500.0f;
  /// 0 is flat, 1 fully placed in space.
  float PanLevel = 1.0f;
  /// Otherwise the clips take turns in list order.
  bool RandomPlay = true;
  /// The chance, from 0 to 1, that a play is skipped.
  float VacancyRate = 0.0f;
  float Volume = 1.0f;
  float Pitch = 1.0f;
  bool IsLoop = false;
  /// The most sources that may play it at once; 0 is no limit.
  int PlayCountLimit = 0;
  RQFrame::PlayCountExaustedBehaviour PlayCountExaustedBehaviour = RQFrame::PlayCountExaustedBehaviour::Stop;
  AudioChannelId ChannelId = AudioChannelId::BackgroundChannel;
  std::optional<std::vector<std::shared_ptr<AudioClip>>> AudioClips{std::in_place};

  // The running state, which is not stored.

  /// Oldest first.
  std::vector<Handle<AudioSource>> PlayingAudioSources;
  /// Where the channel's duck or restore takes the sources.
  float TargetVolume = 0.0f;
  int NextPlayingClipIndex = 0;

  /// Draws against `VacancyRate`.
  virtual bool CanIPlayEvent();
  /// Null, and an error line, without clips.
  virtual std::shared_ptr<AudioClip> SelectPlayClip();

  /// Logs the settings and the playing sources at debug level.
  void Dump() const;

 protected:
  void OnLoaded() override;
};

}  // namespace RQFrame
