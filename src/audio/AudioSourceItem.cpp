/*
 * Loads the clips of one sound and tells its manager when the sound is over. A load gives a handle
 * at once and the clip later; `AwaitClip` sees to it that only the latest load is heard. An effect
 * plays as soon as its clip comes. Music goes through `LoadMusic`, perhaps `FadeMusic`, and then
 * `SettleMusic`, and two handles keep the old and the new asset retained meanwhile.
 */
#include "audio/AudioSourceItem.h"

#include "assets/service/IAssetService.h"
#include "audio/RQAudioPlayManager.h"

namespace RQFrame {
namespace {

constexpr float kMusicFadeSeconds = 2.0f;

void ReleaseAndForget(std::shared_ptr<LoadedAsset>& handle) {
  if (handle) ExtendRefCount::Release(std::exchange(handle, nullptr));
}

}  // namespace

void AudioSourceItem::SetMode(RQFrame::RQAudioPlayManagerType mode) {
  RQAudioPlayManagerType = mode;
  audioSource->Loop = mode == RQAudioPlayManagerType::LOOP;
}

void AudioSourceItem::ForceStop() {
  isForceStop = true;
  onPlayFinishCallback = nullptr;
}

bool AudioSourceItem::IsFinished() const {
  if (isForceStop || !audioSource) return true;
  if (audioSource->IsPlaying() || IsLoading()) return false;
  // A sound that has no clip by now never gets one, unless it is music that is kept while music is switched off.
  if (!audioSource->Clip()) return !isBackMusic || (soundFileName && !HoldsLoadedClip());
  // A looping sound whose source was stopped stays, so the next request for music can reuse its
  // item.
  return RQAudioPlayManagerType == RQAudioPlayManagerType::ONCE;
}

bool AudioSourceItem::HoldsLoadedClip() const {
  const auto is_loaded = [](const auto& handle) { return handle && handle->IsLoaded(); };
  return is_loaded(audioLoadedAsset) || is_loaded(lastAudioLoadedAsset);
}

bool AudioSourceItem::Accepts(const std::shared_ptr<AudioClip>& clip) const {
  return audioSource && IsAlive(clip) && !isForceStop && audioLoadedAsset;
}

AssetLoadCallback<AudioClip> AudioSourceItem::AwaitClip(ClipReceiver receiver) {
  const auto ticket = std::make_shared<LoadTicket>();
  latest_load_ = ticket;
  return BindWeak(this, [this, ticket, receiver](const std::shared_ptr<AudioClip>& clip, const std::string& path) {
    // Asking for A and then B leaves only B's ticket in `latest_load_`, so A's clip is ignored if
    // it comes late.
    if (latest_load_.lock() != ticket) return;
    latest_load_.reset();
    (this->*receiver)(clip, path);
  });
}

void AudioSourceItem::LoadEffect(IAssetService& assets, const std::string& bundle_path, const std::string& asset_name) {
  ReleaseHandles();
  audioLoadedAsset = assets.LoadAsset(bundle_path, asset_name, AwaitClip(&AudioSourceItem::OnAudioClipLoadCB));
}

void AudioSourceItem::OnAudioClipLoadCB(const std::shared_ptr<AudioClip>& clip, const std::string&) {
  if (!Accepts(clip)) return;
  audioSource->SetClip(clip);
  audioSource->Play();
}

bool AudioSourceItem::LoadMusic(IAssetService& assets, const std::string& bundle_path, const std::string& asset_name) {
  // An effect's handle was not retained, so it is dropped without a release.
  if (!std::exchange(retains_handle_, true)) audioLoadedAsset = nullptr;
  auto handle = assets.LoadAsset(bundle_path, asset_name, AwaitClip(&AudioSourceItem::OnBgAudioClipLoadCB));
  // The same asset gives the same handle, which holds its count already.
  if (handle == audioLoadedAsset) return false;

  // If A plays and then B and C are asked for, B is released and A stays in
  // `lastAudioLoadedAsset`. Asking for A again leaves A in both members, each with a count of its
  // own.
  if (handle) ExtendRefCount::Retain(handle);
  auto previous = std::exchange(audioLoadedAsset, std::move(handle));
  if (lastAudioLoadedAsset) {
    ReleaseAndForget(previous);  // overtaken before it ever played
  } else {
    lastAudioLoadedAsset = std::move(previous);
  }
  return lastAudioLoadedAsset != nullptr;
}

void AudioSourceItem::OnBgAudioClipLoadCB(const std::shared_ptr<AudioClip>& clip, const std::string&) {
  const Handle<RQAudioPlayManager> manager = RQAudioPlayManager::instance();
  if (!manager || !Accepts(clip)) return;
  manager->backMusic = clip;
  SettleMusic(clip, manager->canPlayBackMusic);
}

void AudioSourceItem::FadeMusic(Component& host) {
  // `fade_` stays set until the switch ends, so a second call cannot record a half-faded volume as
  // the one to restore.
  if (fade_ || !audioSource) return;
  volume_before_fade_ = audioSource->Volume();
  fade_ = host.StartRoutine(RQAudioPlayManager::FadeOut(audioSource, kMusicFadeSeconds));
}

void AudioSourceItem::SettleMusic(const std::shared_ptr<AudioClip>& clip, bool may_play) {
  // A clip that was given directly overtakes a load in flight, whose callback then finds no
  // ticket.
  latest_load_.reset();
  ReleaseAndForget(lastAudioLoadedAsset);
  if (!may_play) return;

  const bool goes_on = audioSource->IsPlaying() && audioSource->Clip()->Name() == clip->Name();
  if (!goes_on) {
    audioSource->SetClip(clip);
    audioSource->SetVolume(1.0f);
    audioSource->Play();
  }
  // The fade would not notice by itself that the very music it is fading is wanted again.
  if (const RoutineHandle fade = std::exchange(fade_, nullptr); fade && (goes_on || !fade->IsDone())) {
    fade->Stop();
    // A new clip takes this volume only when it cuts a fade short; after a finished fade it keeps
    // the 1.0 from above.
    audioSource->SetVolume(volume_before_fade_);
  }
}

void AudioSourceItem::ReleaseHandles() {
  if (!std::exchange(retains_handle_, false)) return;
  ReleaseAndForget(lastAudioLoadedAsset);
  ReleaseAndForget(audioLoadedAsset);
}

}  // namespace RQFrame
