/*
 * Routes each event to the channel with its id and keeps the lower channels quieter while a higher
 * one plays. A successful play ducks every channel below it. When a channel runs empty, the
 * nearest playing channel below is restored, unless a higher one is still busy. `OnCreated` has to
 * come first, since it collects the channels and sorts them by id, and the searches for the first
 * playing channel depend on that order.
 */
#include "audio/channels/AudioManager.h"

#include <algorithm>

#include "audio/channels/SoundLog.h"
#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

constexpr std::string_view kTag = "AudioManager";

// The direction of the iterators decides which match wins: forward gives the lowest id, reverse
// the highest. Channels destroyed since `OnCreated` are skipped, so the predicate can use its
// argument freely.
template <class Iterator>
Handle<AudioChannel> FindChannel(Iterator begin, Iterator end, std::predicate<const AudioChannel&> auto suits) {
  const auto found = std::find_if(begin, end, [&](Handle<AudioChannel> channel) { return channel && suits(*channel); });
  return found == end ? nullptr : *found;
}

}  // namespace

RQ_CLASS(AudioManager, Component).Field("Mute", &AudioManager::Mute);

void AudioManager::OnCreated() {
  Instance = this;
  AudioChannels = GetComponentsInChildren<AudioChannel>();
  if (AudioChannels.empty()) return SoundLog::Error(kTag, "AudioChannel configure invalid");
  for (const auto& channel : AudioChannels) {
    // A single invalid id ends the setup for all channels, before the sort and before any callback
    // is registered.
    if (channel->ChannelId >= AudioChannelId::MaxChannelId) {
      return SoundLog::Error(kTag, "AudioChannelId Configure invalid id = ", channel->ChannelId);
    }
  }
  // Ascending order is what the searches below rely on. Being stable, the sort keeps channels with
  // equal ids in the order they were found, and `GetAudioChannelById` returns the first of them.
  std::ranges::stable_sort(AudioChannels, {}, [](Handle<AudioChannel> channel) { return channel->ChannelId; });
  for (const auto& channel : AudioChannels) {
    channel->RegisterChannelEmptyCallback(Bind(this, &AudioManager::ChannelEmptyCallback));
  }
}

void AudioManager::PlayAudioEvent(const std::shared_ptr<AudioEvent>& audio_event) {
  // This turns away new plays only; it does not stop sounds that are already running.
  if (Mute) return;
  if (!audio_event) return SoundLog::Warning(kTag, "PlayEvent failed");

  const AudioChannelId id = audio_event->ChannelId;
  const bool is_valid = id < AudioChannelId::MaxChannelId;
  const Handle<AudioChannel> channel = is_valid ? GetAudioChannelById(id) : nullptr;
  if (!channel) {
    SoundLog::Error(kTag, is_valid ? "Cannot get channel id" : "PlayEvent invalid channel id");
    return audio_event->Dump();
  }
  // Whether a higher channel plays is settled before the start, so the new source begins at the
  // lowered volume instead of being stepped down. A refused play returns here, so nothing is
  // ducked for a sound that never started.
  if (!channel->PlayAudioEvent(audio_event, IsThereAnyHighPriorityChannelPlaying(channel))) {
    return SoundLog::Warning(kTag, "PlayEvent failed");
  }
  // The comparison is strict, so a channel does not duck itself. A play on `BattleChannel` lowers
  // `UIChannel` and `BackgroundChannel`.
  for (const auto& other : AudioChannels) {
    if (other && other->ChannelId < id) other->DecrementVolumeWhenHighPriorityChannelPlaying();
  }
}

Handle<AudioChannel> AudioManager::GetAudioChannelById(AudioChannelId id) const {
  return FindChannel(AudioChannels.begin(), AudioChannels.end(),
                     [id](const AudioChannel& channel) { return channel.ChannelId == id; });
}

bool AudioManager::IsThereAnyHighPriorityChannelPlaying(Handle<AudioChannel> channel) const {
  const Handle<AudioChannel> higher = FirstPlayingAbove(channel->ChannelId);
  if (higher) SoundLog::Debug(kTag, "Find high priority channel, id = ", higher->ChannelId);
  return bool(higher);
}

// Restores at most one channel, the nearest playing one below. When `BattleChannel` empties while
// the other two play, `UIChannel` is restored and `BackgroundChannel` stays lowered until
// `UIChannel` empties in turn.
void AudioManager::RestoreAllChannelVolume(Handle<AudioChannel> empty_channel) {
  const AudioChannelId id = empty_channel->ChannelId;
  SoundLog::Debug(kTag, "ChannelEmptyCallback called channelId = ", id);
  if (const auto higher = FirstPlayingAbove(id)) {
    SoundLog::Debug(kTag, "Find high priority channel, id = ", higher->ChannelId, " ignore restore");
  } else if (const auto lower = FirstPlayingBelow(id)) {
    SoundLog::Debug(kTag, "Find first non-emtpy low priority channel, id = ", lower->ChannelId);
    lower->RestoreDefaultVolume();
  }
}

Handle<AudioChannel> AudioManager::FirstPlayingAbove(AudioChannelId id) const {
  return FindChannel(AudioChannels.begin(), AudioChannels.end(), [id](const AudioChannel& channel) {
    return channel.ChannelId > id && channel.IsThereAnyEventPlaying();
  });
}

// Searches from the highest id down, so the nearest playing channel is found first. A forward
// search would pick `BackgroundChannel` over `UIChannel` and raise the wrong one.
Handle<AudioChannel> AudioManager::FirstPlayingBelow(AudioChannelId id) const {
  return FindChannel(AudioChannels.rbegin(), AudioChannels.rend(), [id](const AudioChannel& channel) {
    return channel.ChannelId < id && channel.IsThereAnyEventPlaying();
  });
}

}  // namespace RQFrame
