/*
 * Decides whether a play of an event goes ahead and which clip it gets, and registers the fields
 * that designers set. `AudioChannel` asks `CanIPlayEvent` first and `SelectPlayClip` only after it
 * has made room for the play. The turn counter sits in the asset itself, so plays from different
 * callers advance the same sequence.
 */
#include "audio/channels/AudioEvent.h"

#include "audio/channels/SoundLog.h"
#include "base/reflection/Register.h"
#include "engine/math/Random.h"

namespace RQFrame {
namespace {

constexpr std::string_view kTag = "AudioEvent";

}  // namespace

RQ_ENUM(AudioChannelId, BackgroundChannel, UIChannel, BattleChannel, MaxChannelId);
RQ_ENUM(PlayCountExaustedBehaviour, Stop, ReplaceFirst);
RQ_CLASS(AudioEvent, DataAsset)
    .Field("MinDistance", &AudioEvent::MinDistance)
    .Field("MaxDistance", &AudioEvent::MaxDistance)
    .Field("PanLevel", &AudioEvent::PanLevel)
    .Field("RandomPlay", &AudioEvent::RandomPlay)
    .Field("VacancyRate", &AudioEvent::VacancyRate)
    .Field("Volume", &AudioEvent::Volume)
    .Field("Pitch", &AudioEvent::Pitch)
    .Field("IsLoop", &AudioEvent::IsLoop)
    .Field("PlayCountLimit", &AudioEvent::PlayCountLimit)
    .Field("PlayCountExaustedBehaviour", &AudioEvent::PlayCountExaustedBehaviour)
    .Field("ChannelId", &AudioEvent::ChannelId)
    .Field("AudioClips", &AudioEvent::AudioClips);

// Starts the running state afresh, so the first play in list order takes clip 0.
void AudioEvent::OnLoaded() {
  PlayingAudioSources.clear();
  TargetVolume = 0.0f;
  NextPlayingClipIndex = 0;
}

bool AudioEvent::CanIPlayEvent() {
  // At a rate of 0 no random number is drawn and nothing is skipped. At 0.25, a draw of 0.1 skips
  // the play and a draw of 0.6 lets it through.
  const bool is_skipped = VacancyRate > 0.0f && Random::Value() < VacancyRate;
  if (is_skipped) SoundLog::Debug(kTag, "CanIPlayEvent VacancyRate bypass");
  return !is_skipped;
}

std::shared_ptr<AudioClip> AudioEvent::SelectPlayClip() {
  if (!AudioClips || AudioClips->empty()) {
    SoundLog::Error(kTag, AudioClips ? "SelectPlayClip AudioClips Count zero" : "SelectPlayClip AudioClips null");
    return nullptr;
  }
  const auto count = static_cast<int>(AudioClips->size());
  // This relies on `Range` leaving out its upper bound: three clips give 0, 1 or 2. The same clip
  // may come up twice in a row.
  if (RandomPlay) return (*AudioClips)[Random::Range(0, count)];

  // The index is left one past the end after the last clip and is wrapped only on the next call:
  // three clips give 0, 1, 2, and the stored 3 then becomes 0. The test also covers a list that
  // has become shorter since.
  if (NextPlayingClipIndex < 0 || NextPlayingClipIndex >= count) NextPlayingClipIndex = 0;
  return (*AudioClips)[NextPlayingClipIndex++];
}

void AudioEvent::Dump() const {
  // Saves building the text when the log level would drop the line.
  if (SoundLog::logLevel > LogLevel::Debug) return;

  std::string text = " clip : ";
  if (AudioClips) {
    for (const auto& clip : *AudioClips) text += Concat(ClipNameOf(clip), " ");
  } else {
    text += "no clip specified";
  }
  text += Format(
      "ChannelId = {0}, Volume = {1}, Pitch = {2}, IsLoop = {3}, RandomPlay = {4}, VacancyRate = {5}, "
      "PlayCountLimit = {6} PlayCountExaustedBehaviour = {7} ",
      ChannelId, Volume, Pitch, IsLoop, RandomPlay, VacancyRate, PlayCountLimit, PlayCountExaustedBehaviour);
  for (const auto& source : PlayingAudioSources) {
    if (source) text += Concat("PlayingAudioSources: ", ClipNameOf(source), " volume(", source->Volume(), ")");
  }
  SoundLog::Debug(kTag, text);
}

}  // namespace RQFrame
