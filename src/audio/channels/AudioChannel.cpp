/*
 * Turns a play request into a set-up source from the pool and follows that source until it falls
 * silent. A request passes the event's own chance, its play-count limit, the clip choice and the
 * packing before the source starts, and any of these can refuse it. The late frame update takes
 * finished sources off their events, then drops events left without a source, and raises
 * `EmptyCallback` when the last one goes. Ducking and restoring are two routines that share each
 * event's `TargetVolume`, so `StartBatch` stops the one before it starts the other.
 */
#include "audio/channels/AudioChannel.h"

#include <algorithm>

#include "audio/channels/AudioSourcePool.h"
#include "audio/channels/SoundLog.h"
#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

// One step is a tenth of the full range, so a sweep between 0 and 1 takes about 1 s up and 2 s
// down.
constexpr float kVolumeStep = 0.1f;
constexpr float kSecondsPerStepUp = 0.1f;
constexpr float kSecondsPerStepDown = 0.2f;

/// Deactivating the channel's object stops a routine before it can clear its handle.
bool IsRunning(const RoutineHandle& routine) { return routine && !routine->IsDone(); }

/// An event asset can outlive the scene whose sources played it.
void ForgetDestroyedSources(AudioEvent& audio_event) {
  // Callers use the remaining handles without a further test and count them against the play
  // limit, so dead ones have to go first.
  std::erase_if(audio_event.PlayingAudioSources, [](Handle<AudioSource> source) { return !source; });
}

}  // namespace

RQ_CLASS(AudioChannel, Component)
    .Field("ChannelId", &AudioChannel::ChannelId)
    .Field("Volume", &AudioChannel::Volume)
    .Field("VolumeDecrementPercentage", &AudioChannel::VolumeDecrementPercentage)
    .Field("MaxAudioSourceUsage", &AudioChannel::MaxAudioSourceUsage);

void AudioChannel::OnCreated() { TAG = TextOf(ChannelId); }

// The chance is drawn before room is made, so a play that is skipped by chance never costs the
// event its oldest source.
bool AudioChannel::PlayAudioEvent(const std::shared_ptr<AudioEvent>& audio_event, bool high_channel_is_playing) {
  if (!audio_event) return false;
  if (audio_event->ChannelId != ChannelId) {
    SoundLog::Error(TAG, "PlayAudioEvent channel id mismatch");
    SoundLog::Error(TAG, "ChannelId = ", ChannelId);
    SoundLog::Error(TAG, "audioEvent ChannelId = ", audio_event->ChannelId);
    return false;
  }
  if (!audio_event->CanIPlayEvent() || !MakeRoomFor(*audio_event)) return false;

  auto clip = audio_event->SelectPlayClip();
  if (!IsAlive(clip)) return false;
  SoundLog::Debug(TAG, "PlayAudioEvent select clip name = ", clip->Name());
  SoundLog::Debug(TAG, "PlayAudioEvent PackAudioSource");
  const Handle<AudioSource> source = PackAudioSource(std::move(clip), *audio_event, high_channel_is_playing);
  if (!source) return false;

  SoundLog::Debug(TAG, "Play event");
  source->Play();
  // The event is listed once however many sources it has. A second entry would count twice against
  // `MaxAudioSourceUsage`.
  if (std::ranges::find(PlayingAudioEvents, audio_event) == PlayingAudioEvents.end()) {
    SoundLog::Debug(TAG, "PlayAudioEvent insert audio event for tracking");
    PlayingAudioEvents.push_back(audio_event);
  }
  return true;
}

bool AudioChannel::MakeRoomFor(AudioEvent& audio_event) {
  if (audio_event.PlayCountLimit == 0) return true;
  ForgetDestroyedSources(audio_event);
  // Only destroyed sources were dropped above, so one that ended this frame still counts. With a
  // limit of 2, the third overlapping play gets past this line to the behaviour chosen below.
  if (std::ssize(audio_event.PlayingAudioSources) != audio_event.PlayCountLimit) return true;

  SoundLog::Debug(TAG, "audioEvent play count exceed limit");
  if (audio_event.PlayCountExaustedBehaviour == PlayCountExaustedBehaviour::Stop) {
    SoundLog::Debug(TAG, "PlayAudioEvent stop play");
    return false;
  }
  SoundLog::Debug(TAG, "PlayAudioEvent replace first");
  PopAudioEventFirstAudioSource(audio_event);
  return true;
}

void AudioChannel::PopAudioEventFirstAudioSource(AudioEvent& audio_event) {
  // Sources that have already ended go back here without a fade. This can empty the list, and then
  // the error line is all that happens and the caller's play still goes ahead.
  UpdateEvent(audio_event);
  auto& sources = audio_event.PlayingAudioSources;
  if (sources.empty()) {
    return SoundLog::Error(TAG, "PopFirstAudioSource ignore audioEvent.TrackAudioSources.Count zero");
  }
  const Handle<AudioSource> oldest = sources.front();
  // Once off the list, the source is out of reach of the volume batches and of `UpdateEvent`,
  // which could otherwise give it back a second time. The new play does not wait for the fade, so
  // both are heard together for up to about 2 s.
  sources.erase(sources.begin());
  const auto give_back = Bind(this, [this, oldest] {
    ReclaimAudioSource(oldest);
    SoundLog::Debug(TAG, "PopFirstAudioSource finished");
  });
  StartRoutine(FadeOut(oldest, 0.0f, give_back));
}

Handle<AudioSource> AudioChannel::GetFreeAudioSource() {
  if (std::ssize(PlayingAudioEvents) >= MaxAudioSourceUsage) {
    SoundLog::Warning(TAG, "GetFreeAudioSource PlayingAudioEvents.Count >= MaxAudioSourceUsage ignore");
    return nullptr;
  }
  return AudioSourcePool::Instance ? AudioSourcePool::Instance->RequestAudioSource(ChannelId) : nullptr;
}

void AudioChannel::ReclaimAudioSource(Handle<AudioSource> source) {
  if (AudioSourcePool::Instance) AudioSourcePool::Instance->ReclaimAudioSource(ChannelId, source);
}

// With an event volume of 0.8, a channel volume of 0.5 and a decrement factor of 0.25, this gives
// 0.4, or 0.1 while a higher channel plays. The result is not clamped here.
float AudioChannel::CalcEventVolume(const AudioEvent& audio_event, bool high_channel_is_playing) const {
  const float volume = audio_event.Volume * Volume;
  return high_channel_is_playing ? volume * VolumeDecrementPercentage : volume;
}

Handle<AudioSource> AudioChannel::PackAudioSource(std::shared_ptr<AudioClip> clip, AudioEvent& audio_event,
                                                  bool high_channel_is_playing) {
  const Handle<AudioSource> source = GetFreeAudioSource();
  if (!source) return nullptr;
  source->SetClip(std::move(clip));
  source->SetVolume(CalcEventVolume(audio_event, high_channel_is_playing));
  source->SpatialBlend = audio_event.PanLevel;
  source->Loop = audio_event.IsLoop;
  source->Pitch = audio_event.Pitch;
  source->MinDistance = audio_event.MinDistance;
  source->MaxDistance = audio_event.MaxDistance;

  // A duck or restore that is under way would otherwise take the new source to a stale target.
  audio_event.TargetVolume = source->Volume();
  // A source that is listed but not started looks finished to `UpdateEvent`, so the caller has to
  // start it before the next late update.
  audio_event.PlayingAudioSources.push_back(source);
  return source;
}

void AudioChannel::UpdateEvent(AudioEvent& audio_event) {
  ForgetDestroyedSources(audio_event);
  if (audio_event.IsLoop) return;
  auto& sources = audio_event.PlayingAudioSources;
  // Running backwards keeps an erase from shifting the entries still to be visited. The index is
  // signed, so three sources give 2, 1, 0 and then the loop ends.
  for (auto index = std::ssize(sources); index-- > 0;) {
    const Handle<AudioSource> source = sources[index];
    if (source->IsPlaying()) continue;
    sources.erase(sources.begin() + index);
    ReclaimAudioSource(source);
  }
}

void AudioChannel::OnLateFrame() {
  // Leaving early on an empty list means the callback below is raised once, on the change from
  // playing to empty, and not in every idle frame.
  if (!IsThereAnyEventPlaying()) return;
  for (auto index = std::ssize(PlayingAudioEvents); index-- > 0;) {
    AudioEvent& audio_event = *PlayingAudioEvents[index];
    UpdateEvent(audio_event);
    // The list may hold the last reference to the event, so `audio_event` must not be used after
    // this erase.
    if (audio_event.PlayingAudioSources.empty()) PlayingAudioEvents.erase(PlayingAudioEvents.begin() + index);
  }
  // Raised after the loop, so a callback that starts a new event cannot disturb the iteration.
  if (!IsThereAnyEventPlaying()) EmptyCallback(this);
}

// The manager calls this for every successful play on a higher channel. A duck under way is left
// to finish with the targets it has, and a repeat after it has finished finds nothing above its
// target and soon ends.
void AudioChannel::DecrementVolumeWhenHighPriorityChannelPlaying() {
  SoundLog::Debug(TAG, "DecrementVolumeWhenHighPriorityChannelPlaying called");
  if (!IsThereAnyEventPlaying()) {
    return SoundLog::Debug(TAG, "DecrementVolumeWhenHighPriorityChannelPlaying channel empty, ignore");
  }
  if (IsRunning(BatchDecVolumeRoutine)) {
    return SoundLog::Debug(TAG, "DecrementVolumeWhenHighPriorityChannelPlaying coroutine running, ignore");
  }
  if (IsRunning(BatchIncVolumeRoutine)) {
    SoundLog::Debug(TAG, "DecrementVolumeWhenHighPriorityChannelPlaying stop increasing volume operation");
  }
  StartBatch(false);
}

void AudioChannel::RestoreDefaultVolume() {
  SoundLog::Debug(TAG, "RestoreDefaultVolume called");
  if (IsRunning(BatchIncVolumeRoutine)) return SoundLog::Debug(TAG, "RestoreDefaultVolume coroutine running, ignore");
  if (!IsThereAnyEventPlaying()) return SoundLog::Debug(TAG, "RestoreDefaultVolume channel empty, ignore");
  if (IsRunning(BatchDecVolumeRoutine)) SoundLog::Debug(TAG, "RestoreDefaultVolume stop decreasing volume cortinue");
  StartBatch(true);
}

void AudioChannel::StartBatch(bool inc) {
  // With both routines alive, one would raise what the other lowers and neither might end. The
  // handle is cleared here because a stopped routine never reaches the line that clears it.
  StopRoutine(std::exchange(BatchRoutine(!inc), nullptr));
  // A duck computes its targets as if a higher channel were playing, a restore as if none were,
  // hence the negated flag.
  for (const auto& audio_event : PlayingAudioEvents) {
    // A source could never reach a target beyond its own range, and the routine would never end.
    audio_event->TargetVolume = Clamp01(CalcEventVolume(*audio_event, !inc));
  }
  BatchRoutine(inc) = StartRoutine(BatchVolumeOperationRoutine(inc));
}

// The event list is read afresh on each pass, so an event that starts during the batch is covered
// too, with the target that `PackAudioSource` gave it.
Steps AudioChannel::BatchVolumeOperationRoutine(bool inc) {
  for (bool changed = true; changed;) {
    SoundLog::Debug(TAG, "Assume batch volume operation success");
    changed = StepTowardsTargets(inc);
    // The wait also follows a pass that changed nothing, so the routine cannot clear its handle
    // before `StartBatch` has stored it.
    co_yield WaitForSeconds(inc ? kSecondsPerStepUp : kSecondsPerStepDown);
  }
  SoundLog::Debug(TAG, "Batch volume operation success, break loop");
  BatchRoutine(inc) = nullptr;
}

bool AudioChannel::StepTowardsTargets(bool inc) {
  bool changed = false;
  for (const auto& audio_event : PlayingAudioEvents) {
    const float target = audio_event->TargetVolume;
    for (const auto& source : audio_event->PlayingAudioSources) {
      // A source already at or past its target is left alone, which is what lets the batch end.
      // Ducking from 1.0 to a target of 0.35 goes 0.9, 0.8 and so on to 0.4 and 0.3, and stays at
      // 0.3.
      if (!source || !(inc ? source->Volume() < target : source->Volume() > target)) continue;
      StepVolume(source, inc);
      changed = true;
    }
  }
  return changed;
}

void AudioChannel::StepVolume(Handle<AudioSource> source, bool inc) {
  source->SetVolume(source->Volume() + (inc ? kVolumeStep : -kVolumeStep));
  SoundLog::Debug(TAG, inc ? "Increasing " : "Decreasing ", ClipNameOf(source), " volume volume = ", source->Volume());
}

Steps AudioChannel::FadeOut(Handle<AudioSource> source, float volume, FadeOutFinishCallback finish_callback) {
  SoundLog::Debug(TAG, "FadeOut audio source clip name = ", ClipNameOf(source));
  // The second volume test ends the stepping before it could go below 0, and the rest is one jump.
  // A fade from 0.35 to 0 goes 0.25, 0.15, 0.05 and then 0.
  while (source && source->Volume() > volume && source->Volume() > kVolumeStep) {
    StepVolume(source, false);
    co_yield WaitForSeconds(kSecondsPerStepDown);
  }
  if (source) source->SetVolume(volume);
  // This runs even when the source was destroyed during the fade.
  if (finish_callback) finish_callback();
}

// The last assignment corrects the overshoot of the whole steps: from 0 to 0.25 the volume goes
// 0.1, 0.2, 0.3 and then back to 0.25. The clamp lets the loop end for a target above 1.
Steps AudioChannel::FadeIn(Handle<AudioSource> source, float volume) {
  while (source && source->Volume() < Clamp01(volume)) {
    StepVolume(source, true);
    co_yield WaitForSeconds(kSecondsPerStepUp);
  }
  if (source) source->SetVolume(volume);
}

void AudioChannel::DumpPlayingEvent() const {
  SoundLog::Debug(TAG, IsThereAnyEventPlaying() ? "DumpPlayingEvent : " : "DumpPlayingEvent empty");
  for (const auto& audio_event : PlayingAudioEvents) audio_event->Dump();
}

}  // namespace RQFrame
