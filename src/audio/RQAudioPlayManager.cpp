/*
 * Keeps a table of sounds, each an item with an id and an `AudioSource` of its own on the
 * manager's scene object. `Play` adds an item for each sound, while `PlayBackMusic` reuses the
 * current music item if there is one. Stopping a sound by clip or address only marks its item.
 * `OnFrame` first collects the finished items and then removes them, because removal runs finish
 * callbacks, and these may add sounds to the table.
 */
#include "audio/RQAudioPlayManager.h"

#include "assets/service/IAssetService.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "engine/loop/Time.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

constexpr float kSourceLingerSeconds = 1.0f;
constexpr std::string_view kInvalidPlayAddress = "audio path is not valid!{0}";
constexpr std::string_view kInvalidPreloadAddress = "PreLoadAudioClip path is not valid!{0}";

struct Address {
  std::string BundlePath;
  std::string AssetName;
};

std::optional<Address> Parse(const std::string& text) {
  Address address;
  if (!RQAudioPlayManager::SplitPath(text, address.BundlePath, address.AssetName)) return std::nullopt;
  return address;
}

std::optional<Address> ParseOrWarn(const std::string& text, std::string_view warning) {
  auto address = Parse(text);
  if (!address) Log::Warning(Format(warning, text));
  return address;
}

/// Without regard to case, as bundles find their assets.
bool NamesClip(const std::string& text, const AudioClip& clip) {
  const auto address = Parse(text);
  // The bundle path takes no part: "a|Theme" and "b|theme" both name a clip called "THEME".
  return address && ToLower(address->AssetName) == ToLower(clip.Name());
}

}  // namespace

RQ_CLASS(RQAudioPlayManager, Component)
    .Field("canPlayBackMusic", &RQAudioPlayManager::canPlayBackMusic)
    .Field("canPlayEffectMusic", &RQAudioPlayManager::canPlayEffectMusic)
    .Field("backMusic", &RQAudioPlayManager::backMusic)
    .Transient();

void RQAudioPlayManager::OnCreated() {
  if (!instance_) instance_ = this;
}

// The table stays, since this may run inside a finish callback.
void RQAudioPlayManager::OnDestroyed() {
  for (const auto& [id, item] : items_) {
    // This also clears the finish callback, so sounds cut off by the destruction do not report an
    // end.
    item->ForceStop();
    item->ReleaseHandles();
    Destroy(item->audioSource);
  }
}

AudioSourceItem& RQAudioPlayManager::AddItem(bool is_back_music) {
  auto item = New<AudioSourceItem>();
  item->audioSource = GetSceneObject()->AddComponent<AudioSource>();
  item->isBackMusic = is_back_music;
  item->audioIdx = ++last_id_;
  return *items_.emplace_hint(items_.end(), last_id_, std::move(item))->second;
}

AudioSourceItem& RQAudioPlayManager::AddSound(RQAudioPlayManagerType type, bool is_back_music,
                                              FinishCallback on_finish) {
  AudioSourceItem& item = AddItem(is_back_music);
  item.SetMode(type);
  item.onPlayFinishCallback = std::move(on_finish);
  // Only sounds from `Play` get the manager's pitch; `MusicItem` calls `AddItem` directly.
  item.audioSource->Pitch = pitch;
  return item;
}

AudioSourceItem& RQAudioPlayManager::MusicItem() {
  for (const auto& [id, item] : items_) {
    // A stopped item is about to be removed and would refuse its clip in `Accepts`, so it cannot
    // be reused.
    if (item->isBackMusic && !item->isForceStop && item->audioSource) return *item;
  }
  return AddItem(true);
}

uint32_t RQAudioPlayManager::Play(const std::shared_ptr<AudioClip>& clip, RQAudioPlayManagerType type,
                                  bool is_back_music, FinishCallback on_finish) {
  if (!CanPlay()) return 0;
  const AudioSourceItem& item = AddSound(type, is_back_music, std::move(on_finish));
  item.audioSource->SetClip(clip);
  item.audioSource->Play();
  return item.audioIdx;
}

uint32_t RQAudioPlayManager::Play(const std::string& address, RQAudioPlayManagerType type, bool is_back_music,
                                  FinishCallback on_finish) {
  // The address is checked before an item is added, so a malformed one leaves nothing behind. An
  // id does not promise a sound: if the load fails, the item counts as finished, and its callback
  // runs on removal.
  if (!CanPlay() || !ParseOrWarn(address, kInvalidPlayAddress)) return 0;
  AudioSourceItem& item = AddSound(type, is_back_music, std::move(on_finish));
  item.soundFileName = address;
  StartLoadAudioClip(item, is_back_music);
  return item.audioIdx;
}

void RQAudioPlayManager::PlayBackMusic(const std::shared_ptr<AudioClip>& clip, RQAudioPlayManagerType type) {
  if (!clip) throw ArgumentNullError("clip");
  // Recorded even while music is switched off, so that a later request can be compared with what
  // was asked for last.
  backMusic = clip;
  AudioSourceItem& item = MusicItem();
  item.SetMode(type);
  item.SettleMusic(clip, canPlayBackMusic);
}

void RQAudioPlayManager::PlayBackMusic(const std::string& address, RQAudioPlayManagerType type) {
  AudioSourceItem& item = MusicItem();
  item.soundFileName = address;
  item.SetMode(type);
  const auto is_other = [&](const std::shared_ptr<AudioClip>& clip) { return clip && !NamesClip(address, *clip); };
  // The two differ when music was asked for while it was switched off.
  const bool is_other_music = is_other(item.audioSource->Clip()) || (instance_ && is_other(instance_->backMusic));
  // The same music that plays undisturbed is left alone, apart from its mode. If "m|A" plays and
  // "m|B" is still loading, a request for "m|A" finds the right clip playing, yet must go on to
  // the load: that makes A the latest request again, and B's clip is ignored.
  if (is_other_music || item.IsSwitchingMusic() || !item.audioSource->IsPlaying()) StartLoadAudioClip(item, true);
}

void RQAudioPlayManager::StartLoadAudioClip(AudioSourceItem& item, bool is_back_music) {
  const auto address = ParseOrWarn(item.soundFileName.value_or(""), kInvalidPlayAddress);
  IAssetService* assets = Services::GetAssetService();
  if (!address || !assets) return;
  if (!is_back_music) return item.LoadEffect(*assets, address->BundlePath, address->AssetName);
  // The old music fades while the new is loading. A clip that arrives before the fade is over ends
  // it in `SettleMusic`.
  if (item.LoadMusic(*assets, address->BundlePath, address->AssetName)) item.FadeMusic(*this);
}

void RQAudioPlayManager::PreLoadAudioClip(const std::string& address) {
  const auto parts = ParseOrWarn(address, kInvalidPreloadAddress);
  IAssetService* assets = Services::GetAssetService();
  // The handle is not retained, so an unload of unused assets may dispose it before the sound is
  // played.
  if (parts && assets) assets->LoadAsset<AudioClip>(parts->BundlePath, parts->AssetName);
}

void RQAudioPlayManager::Stop(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  for (const auto& [id, item] : items_) {
    // Ends at the first sound that holds the clip, whereas an address stops every sound that was
    // asked for by it.
    if (item->audioSource && item->audioSource->Clip() == clip) return item->ForceStop();
  }
}

void RQAudioPlayManager::Stop(const std::string& address) {
  for (const auto& [id, item] : items_) {
    if (item->soundFileName == address) item->ForceStop();
  }
}

void RQAudioPlayManager::StopBackMusic() {
  for (const auto& [id, item] : items_) {
    if (!item->isBackMusic) continue;
    // The item is not marked. A looping one therefore stays for the next `PlayBackMusic`, while
    // one that plays once is removed at a later update, without its callback.
    if (item->audioSource) item->audioSource->Stop();
    item->onPlayFinishCallback = nullptr;
  }
}

void RQAudioPlayManager::OnFrame() {
  to_remove_.clear();
  for (auto entry = items_.begin(); entry != items_.end(); ++entry) {
    if (entry->second->IsFinished()) to_remove_.push_back(entry);
  }
  for (const auto entry : to_remove_) {
    // Asked again, since an earlier sound's callback may have given this item new music.
    if (entry->second->IsFinished()) Remove(entry);
  }
}

void RQAudioPlayManager::Remove(Items::iterator entry) {
  AudioSourceItem& item = *entry->second;
  // Copied first, since `ForceStop` clears the member.
  const FinishCallback on_finish = item.onPlayFinishCallback;
  item.ForceStop();  // so that music which the callback asks for gets another item
  if (on_finish) Log::Try([&] { on_finish(item.audioSource); });

  // Handles and source are let go only after the callback, which is still given the source.
  item.ReleaseHandles();
  Destroy(item.audioSource, kSourceLingerSeconds);
  items_.erase(entry);
}

bool RQAudioPlayManager::SplitPath(const std::string& path, std::string& asset_path, std::string& asset_name) {
  // "ui|click" gives "ui" and "click". With one part or three, both outputs are emptied, so no old
  // value remains in them.
  const std::vector<std::string> parts = Split(path, '|');
  const bool is_valid = parts.size() == 2;
  asset_path = is_valid ? parts[0] : "";
  asset_name = is_valid ? parts[1] : "";
  return is_valid;
}

Steps RQAudioPlayManager::FadeOut(Handle<AudioSource> source, float fade_time) {
  if (!source || !source->Clip()) co_return;
  const float start_volume = source->Volume();
  // A copy of the name, because the source may be given another clip, or be destroyed, between two
  // frames.
  const std::string name = source->Clip()->Name();
  const auto holds_clip = [&] { return source && source->Clip(); };

  while (!name.empty() && holds_clip() && source->Clip()->Name() == name && source->Volume() > 0.0f) {
    // Each step is a share of the starting volume, which makes the fade linear: from 0.8 over 2
    // seconds, a frame of 0.5 seconds takes off 0.2, so four such frames reach silence. A fade
    // time of zero or less silences at once and avoids the division.
    source->SetVolume(fade_time > 0.0f ? source->Volume() - start_volume * Time::Delta() / fade_time : 0.0f);
    co_yield nullptr;
  }
  // Another clip took over during the fade, and must not go on at the lowered volume.
  if (holds_clip() && source->Clip()->Name() != name) source->SetVolume(start_volume);
}

}  // namespace RQFrame
