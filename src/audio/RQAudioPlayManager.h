#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSourceItem.h"

namespace RQFrame {

/// Plays music and effects, each on an audio source of its own on this scene object. A sound is a clip, or an address
/// ("audio/sample.quab|click") that the asset service loads. Each frame the sounds that have finished or been stopped
/// are removed; their sources are destroyed a second later. Main thread only.
class RQAudioPlayManager : public Component {
 public:
  using FinishCallback = RQPluginAudioPlayDelegate::FinishCallback;
  /// Ids only rise, so this is also the order in which the sounds were asked for.
  using Items = std::map<uint32_t, std::shared_ptr<AudioSourceItem>>;

  /// The one that was created first. It tests false once that one has been destroyed, until another is created.
  static Handle<RQAudioPlayManager> instance() { return instance_; }
  /// For every source that `Play` makes.
  static inline float pitch = 1.0f;

  /// While this is off, music is only recorded in `backMusic`.
  bool canPlayBackMusic = false;
  /// While this is off, `Play` refuses everything, music too.
  bool canPlayEffectMusic = false;
  std::shared_ptr<AudioClip> backMusic;

  /// Gives the sound's id, or 0 when it is refused. `on_finish` runs when the sound has ended or has failed to load,
  /// but not after a stop.
  uint32_t Play(const std::shared_ptr<AudioClip>& clip, RQAudioPlayManagerType type, bool is_back_music = false,
                FinishCallback on_finish = nullptr);
  uint32_t Play(const std::string& address, RQAudioPlayManagerType type, bool is_back_music = false,
                FinishCallback on_finish = nullptr);

  /// Replaces the music, unless it is playing already. A null clip is an `ArgumentNullError`.
  void PlayBackMusic(const std::shared_ptr<AudioClip>& clip, RQAudioPlayManagerType type);
  /// The same; the old music fades out while the new loads. Of several requests, the latest wins.
  void PlayBackMusic(const std::string& address, RQAudioPlayManagerType type);

  void PreLoadAudioClip(const std::string& address);

  /// Stops the first sound with that clip. It is heard until its source is destroyed.
  void Stop(const std::shared_ptr<AudioClip>& clip);
  /// The same for every sound with that address.
  void Stop(const std::string& address);
  /// Silences all music at once.
  void StopBackMusic();

  const Items& AudioSourceItems() const { return items_; }

  /// Starts loading the item's `soundFileName`.
  void StartLoadAudioClip(AudioSourceItem& item, bool is_back_music);
  /// False, with both parts empty, unless the path has exactly one "|".
  static bool SplitPath(const std::string& path, std::string& asset_path, std::string& asset_name);
  /// Lowers the volume to 0 in `fade_time` seconds. When another clip takes over first, that gets the starting volume.
  static Steps FadeOut(Handle<AudioSource> source, float fade_time);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  bool CanPlay() const { return canPlayEffectMusic && GetSceneObject(); }
  AudioSourceItem& AddItem(bool is_back_music);
  AudioSourceItem& AddSound(RQAudioPlayManagerType type, bool is_back_music, FinishCallback on_finish);
  AudioSourceItem& MusicItem();
  void Remove(Items::iterator entry);

  static inline Handle<RQAudioPlayManager> instance_;

  uint32_t last_id_ = 0;
  Items items_;
  std::vector<Items::iterator> to_remove_;  // kept for its capacity
};

}  // namespace RQFrame
