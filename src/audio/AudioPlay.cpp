/*
 * Counts `deltaTime` down each frame and, once it falls below zero, hands the sound to the
 * functions installed in `RQPluginAudioPlayDelegate`. `Ended` closes the cycle when `StartSound`
 * has found something to play; `ReplayAudio` and `PlayAudioClip` open it again with a new delay.
 */
#include "audio/AudioPlay.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {
namespace {

using Slots = RQPluginAudioPlayDelegate;

void CallIfInstalled(const auto& slot, const auto&... arguments) {
  if (slot) slot(arguments...);
}

}  // namespace

RQ_CLASS(AudioPlay, AudioTrigger)
    .Field("isBackMusic", &AudioPlay::isBackMusic)
    .Field("isLoop", &AudioPlay::isLoop)
    .Field("delayTime", &AudioPlay::delayTime)
    .Method("ReplayAudio", &AudioPlay::ReplayAudio)
    .Method("PlayAudioClip", &AudioPlay::PlayAudioClip)
    .Method("StopAudioPlay", &AudioPlay::StopAudioPlay);

void AudioPlay::OnStarted() {
  ReplayAudio();
  if (HasValidAddress()) CallIfInstalled(Slots::PreLoadAudioClipFunc, audioResBundlePath);
}

void AudioPlay::OnFrame() {
  if (Ended) return;
  deltaTime -= Time::Delta();
  // With a delay of 0.5 and frames of 0.2 seconds the rest is 0.3, 0.1 and then -0.1, so the third
  // frame starts the sound. A rest of exactly zero still waits.
  if (deltaTime < 0.0f && StartSound()) Ended = true;
}

void AudioPlay::OnDisabled() {
  Ended = true;
  deltaTime = delayTime;
}

void AudioPlay::ReplayAudio() {
  Ended = false;
  deltaTime = delayTime;
}

void AudioPlay::PlayAudioClip(std::shared_ptr<AudioClip> clip, float delay) {
  if (!IsAlive(clip)) return;
  audioClip = std::move(clip);
  Ended = false;
  deltaTime = delay;
}

void AudioPlay::StopAudioPlay() {
  if (IsAlive(audioClip)) {
    CallIfInstalled(Slots::StopAudioFuncByClip, audioClip);
  } else if (!audioResBundlePath.empty()) {
    CallIfInstalled(Slots::StopAudioFuncByName, audioResBundlePath);
  }
}

bool AudioPlay::StartSound() {
  if (IsAlive(audioClip)) {
    IgnoreFaults([this] { StartClip(); });
    // True even if the clip function threw; otherwise it would be called again each frame.
    return true;
  }
  // Only an empty address leads to the bank event; a malformed one gives false below.
  if (audioResBundlePath.empty()) return PostBankEvent(isBackMusic);
  if (!HasValidAddress()) return false;
  StartAddress();
  return true;
}

void AudioPlay::StartClip() {
  if (isBackMusic) return CallIfInstalled(Slots::PlayAudioClipBackMusicFunc, audioClip, Mode());
  // Asks for an earlier sound of this clip to stop before the new one is requested.
  CallIfInstalled(Slots::StopAudioFuncByClip, audioClip);
  CallIfInstalled(Slots::PlayAudioClipFunc, audioClip, Mode(), false, nullptr);
}

void AudioPlay::StartAddress() {
  if (isBackMusic) return CallIfInstalled(Slots::PlayAssetBackMusicFunc, audioResBundlePath, Mode());
  CallIfInstalled(Slots::StopAudioFuncByName, audioResBundlePath);
  CallIfInstalled(Slots::PlayAssetAudioFunc, audioResBundlePath, Mode(), false, nullptr);
}

// "a|b" passes, while "a" and "a|b|c" do not.
bool AudioPlay::HasValidAddress() const { return std::ranges::count(audioResBundlePath, '|') == 1; }

}  // namespace RQFrame
