#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "audio/RQPluginAudioPlayDelegate.h"
#include "foundation/objects/AssetLoadCallback.h"

namespace RQFrame {

class IAssetService;
class LoadedAsset;

/// One sound of an `RQAudioPlayManager`, which owns it. Main thread only.
class AudioSourceItem final : public Object {
 public:
  Handle<AudioSource> audioSource;
  RQFrame::RQAudioPlayManagerType RQAudioPlayManagerType = RQFrame::RQAudioPlayManagerType::LOOP;
  uint32_t audioIdx = 0;
  /// The item goes at the next update.
  bool isForceStop = false;
  /// The address of a sound that was not given as a clip.
  std::optional<std::string> soundFileName;
  bool isBackMusic = false;
  /// The handle of the music that is being replaced, retained until its successor has arrived.
  std::shared_ptr<LoadedAsset> lastAudioLoadedAsset;
  /// The handle of the latest request. Music retains it; an effect does not.
  std::shared_ptr<LoadedAsset> audioLoadedAsset;
  /// Runs when the item is removed, unless a stop has cleared it.
  RQPluginAudioPlayDelegate::FinishCallback onPlayFinishCallback;

  // What the loads call, with null when they fail.

  void OnAudioClipLoadCB(const std::shared_ptr<AudioClip>& clip, const std::string& bundle_path);
  void OnBgAudioClipLoadCB(const std::shared_ptr<AudioClip>& clip, const std::string& bundle_path);

 private:
  friend class RQAudioPlayManager;

  /// Lives in the callback of one load, so it also expires when the asset service drops that without calling it.
  struct LoadTicket {};
  using ClipReceiver = void (AudioSourceItem::*)(const std::shared_ptr<AudioClip>&, const std::string&);

  void SetMode(RQFrame::RQAudioPlayManagerType mode);
  void ForceStop();
  bool IsFinished() const;
  bool HoldsLoadedClip() const;
  bool IsLoading() const { return !latest_load_.expired(); }
  /// Other music has been asked for, and has not come yet or has failed to.
  bool IsSwitchingMusic() const { return IsLoading() || lastAudioLoadedAsset; }
  bool Accepts(const std::shared_ptr<AudioClip>& clip) const;

  void LoadEffect(IAssetService& assets, const std::string& bundle_path, const std::string& asset_name);
  /// Gives whether the request replaces other music.
  bool LoadMusic(IAssetService& assets, const std::string& bundle_path, const std::string& asset_name);
  /// A callback that is heard only while its load is the latest.
  AssetLoadCallback<AudioClip> AwaitClip(ClipReceiver receiver);

  /// Lets the music that plays die away, unless it is doing so already.
  void FadeMusic(Component& host);
  /// Ends a switch of music with `clip`, which starts if `may_play` and its like is not playing.
  void SettleMusic(const std::shared_ptr<AudioClip>& clip, bool may_play);
  void ReleaseHandles();

  std::weak_ptr<LoadTicket> latest_load_;
  bool retains_handle_ = false;
  RoutineHandle fade_;
  float volume_before_fade_ = 1.0f;
};

}  // namespace RQFrame
