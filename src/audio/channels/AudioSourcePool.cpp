/*
 * Lends audio sources to channels from a stack that is filled when the component is created. A
 * request pops the top source and a reclaim pushes it back, so the source returned last is the
 * next to go out. Both adjust the count of the id they are given, so the counts balance only if a
 * source comes back under the id it was requested with.
 */
#include "audio/channels/AudioSourcePool.h"

#include <algorithm>

#include "audio/channels/SoundLog.h"
#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

constexpr std::string_view kTag = "AudioSourcePool";

}  // namespace

RQ_CLASS(AudioSourcePool, Component).Field("MaxAudioSource", &AudioSourcePool::MaxAudioSource);

void AudioSourcePool::OnCreated() {
  Instance = this;
  Init(MaxAudioSource);
}

void AudioSourcePool::Init(int max_audio_source) {
  // A negative size would turn into a huge unsigned one, so it is raised to zero and makes an
  // empty pool.
  std::vector<Handle<AudioSource>> sources(std::max(max_audio_source, 0));
  for (auto& source : sources) {
    source = GetSceneObject()->AddComponent<AudioSource>();
    source->PlayOnEnable = false;
  }
  // Reversed so that the first source made is on top: A, B, C are stacked as C, B, A, and A goes
  // out first.
  AudioSourceStack.insert(AudioSourceStack.end(), sources.rbegin(), sources.rend());
}

Handle<AudioSource> AudioSourcePool::RequestAudioSource(AudioChannelId id) {
  SoundLog::Debug(kTag, "RequestAudioSource called channel id = ", id);
  if (AudioSourceStack.empty()) {
    SoundLog::Warning(kTag, "RequestAudioSource cannot find free audiosource");
    return nullptr;
  }
  const Handle<AudioSource> source = AudioSourceStack.back();
  AudioSourceStack.pop_back();
  if (source->Clip()) {
    SoundLog::Error(kTag, "AudioSource pop from pool is invalid");
    source->SetClip(nullptr);
  }
  SoundLog::Debug(kTag, "RequestAudioSource pool remaining = ", AudioSourceStack.size());
  // Counted only once a source has been popped, so a refused request leaves the usage as it was.
  addOrUpdate(AudioSourceUsage, id, 1);
  return source;
}

void AudioSourcePool::ReclaimAudioSource(AudioChannelId id, Handle<AudioSource> source) {
  if (!source) return;
  SoundLog::Debug(kTag, "ReclaimAudioSource called channel id = ", id, " Source = ", ClipNameOf(source));
  addOrUpdate(AudioSourceUsage, id, -1);
  if (source->IsPlaying()) {
    SoundLog::Debug(kTag, "ReclaimAudioSource playing audio source, clip name = ", ClipNameOf(source));
    source->Stop();
  }
  // Comes after the log lines above, which still read the clip's name.
  source->SetClip(nullptr);
  AudioSourceStack.push_back(source);
  SoundLog::Debug(kTag, "ReclaimAudioSource pool remaining = ", AudioSourceStack.size());
}

void AudioSourcePool::DumpUsage() const {
  if (AudioSourceUsage.empty()) return SoundLog::Debug(kTag, "AudioSourcePool usage empty");
  std::string text = "AudioSourcePool usage: ";
  // A channel that has given everything back stays listed with 0, because entries are not removed.
  for (const auto& [id, count] : AudioSourceUsage) text += Format("{0} : {1}\t", id, count);
  SoundLog::Debug(kTag, text);
}

}  // namespace RQFrame
