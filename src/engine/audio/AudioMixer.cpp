/*
 * Mixes the playing sources once per frame. The constructor of State hooks MixFrame into the end
 * of the frame; a source joins the list through Add when it plays and is dropped by MixFrame once
 * it has stopped or is gone. Each pass asks TakeFramesDue how much sound is needed, adds up the
 * sources, and hands the result to the device queue and the Mixed listeners.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include "base/ProcessWide.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

constexpr int kChannels = 2;

/// Sound is queued from the main thread, so the device must hold enough to outlast a slow frame.
constexpr size_t kFramesQueuedAhead = AudioMixer::kSampleRate / 12;

}  // namespace

struct AudioMixer::State {
  State() { FrameLoop::At(Phase::End) += &MixFrame; }

  // With a device, tops its queue up to 4000 frames, a twelfth of a second: 3200 queued frames ask
  // for 800 more, and a fuller queue for none. Without one, the elapsed time decides.
  size_t TakeFramesDue() {
    if (Device != 0) {
      const size_t queued = SDL_GetQueuedAudioSize(Device) / (kChannels * sizeof(float));
      return kFramesQueuedAhead - std::min(queued, kFramesQueuedAhead);
    }
    const double due = FractionLeft + static_cast<double>(Time::UnscaledDelta()) * kSampleRate;
    // Carries the rounding error over so that the clock does not drift: 800.4 frames due give 800
    // and leave 0.4, and the next 800.4 then make 801 and leave -0.2.
    FractionLeft = due - std::round(due);
    return static_cast<size_t>(std::max(std::round(due), 0.0));
  }

  std::vector<Handle<AudioSource>> Sources;
  std::vector<float> Samples;
  Multicast<void(std::span<const float>)> Mixed;
  SDL_AudioDeviceID Device = 0;
  double FractionLeft = 0.0;
};

bool AudioMixer::OpenDevice() {
  State& state = ProcessWide<State>();
  if (state.Device != 0) return true;
  // Must come before SDL starts, or SDL would install its own handlers for the interrupt and
  // terminate signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

  const SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = kChannels, .samples = 512};
  // No callback is given, which is what permits SDL_QueueAudio. The 0 at the end allows no
  // deviation from the wanted format, so SDL converts where the hardware differs.
  state.Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (state.Device == 0) {
    // SDL counts the starts of a subsystem, so each successful one needs its own quit.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // A device opens paused and plays nothing until this call.
  SDL_PauseAudioDevice(state.Device, 0);
  return true;
}

void AudioMixer::CloseDevice() {
  const SDL_AudioDeviceID device = std::exchange(ProcessWide<State>().Device, 0);
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Multicast<void(std::span<const float>)>& AudioMixer::Mixed() { return ProcessWide<State>().Mixed; }

void AudioMixer::Add(AudioSource& source) {
  // The flag keeps a source from being listed twice, and so heard twice, when it is stopped and
  // played again before the next mix.
  if (!std::exchange(source.is_in_mixer_, true)) ProcessWide<State>().Sources.emplace_back(&source);
}

void AudioMixer::MixFrame() {
  State& state = ProcessWide<State>();
  // Runs before mixing so that every handle left can be followed. Clearing the flag here is what
  // lets a later Play add the source again.
  std::erase_if(state.Sources, [](Handle<AudioSource> source) {
    if (source) source->is_in_mixer_ = source->IsPlaying();
    return !source || !source->is_in_mixer_;
  });

  const size_t frames = state.TakeFramesDue();
  const bool is_heard = state.Device != 0 || state.Mixed;
  // With nobody to hear it, the buffer is empty and MixInto has nothing to fill, but Advance still
  // receives the full count and moves the sounds on.
  state.Samples.assign(is_heard ? frames * kChannels : 0, 0.0f);
  for (const auto& source : state.Sources) {
    source->MixInto(state.Samples);
    source->Advance(frames);
  }
  // Sums can leave the valid range, as 0.8 + 0.7 does, so the limit is applied after all sources
  // are in.
  for (float& sample : state.Samples) sample = std::clamp(sample, -1.0f, 1.0f);

  if (state.Device != 0) SDL_QueueAudio(state.Device, state.Samples.data(), state.Samples.size() * sizeof(float));
  state.Mixed(state.Samples);
}

}  // namespace Engine
