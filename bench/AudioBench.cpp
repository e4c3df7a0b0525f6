#include <benchmark/benchmark.h>

#include "audio/RQAudioPlayManager.h"
#include "audio/channels/AudioManager.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/media/Sounds.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr int kSounds = 1000;
/// Less than a frame, so that each sound ends in the frame that follows its start.
constexpr float kClipSeconds = 0.01f;

Handle<RQAudioPlayManager> SpawnPlayer() {
  const auto player = Spawn<RQAudioPlayManager>();
  player->canPlayEffectMusic = true;
  return player;
}

void Dismiss(Handle<SceneObject> object) {
  DestroyNow(object);
  RunFrames();
}

/// The whole life of `Sounds` effects, `AtOnce` at a time: played, ended, removed, and their sources destroyed.
template <int AtOnce, int Sounds = kSounds>
void EffectLives(benchmark::State& state) {
  const auto player = SpawnPlayer();
  const auto clip = LevelClip(kClipSeconds);
  // The second that a source lingers passes in one frame, and without physics steps: idle work would pad the yardstick.
  const float physics_step = Time::PhysicsStep();
  Time::SetPhysicsStep(1e6f);
  Time::SetScale(1.0f / kFrameSeconds);
  for (auto _ : state) {
    for (int round = 0; round < Sounds / AtOnce; ++round) {
      for (int index = 0; index < AtOnce; ++index) player->Play(clip, RQAudioPlayManagerType::ONCE);
      while (player->GetComponent<AudioSource>()) RunFrames();
    }
  }
  state.SetItemsProcessed(state.iterations() * Sounds);
  Time::SetScale(1.0f);
  Time::SetPhysicsStep(physics_step);
  Dismiss(player->GetSceneObject());
}

/// A frame with some hundreds of looping items, against the same sources playing without the player's update.
template <bool IsUpdated>
void PlayerFrame(benchmark::State& state) {
  const auto player = SpawnPlayer();
  const auto clip = LevelClip(kClipSeconds);
  for (int index = 0; index < 300; ++index) player->Play(clip, RQAudioPlayManagerType::LOOP);
  player->SetEnabled(IsUpdated);
  for (auto _ : state) RunFrames();
  Dismiss(player->GetSceneObject());
}

template <int AtOnce>
void SoundEventLives(benchmark::State& state) {
  const auto root = InstantiateJson(
      R"({"AudioManager": {"Mute": false}, "AudioChannel": {}, "AudioSourcePool": {"MaxAudioSource": 1000}})");
  const auto event = New<AudioEvent>();
  event->AudioClips = {LevelClip(kClipSeconds)};
  for (auto _ : state) {
    for (int round = 0; round < kSounds / AtOnce; ++round) {
      for (int index = 0; index < AtOnce; ++index) AudioManager::Instance->PlayAudioEvent(event);
      RunFrames(2);
    }
  }
  Dismiss(root);
}

BENCHMARK(EffectLives<kSounds>)->Name("AudioEffects");
BENCHMARK(EffectLives<10>)->Name("AudioEffects/yardstick");
// Compare by the sounds in a second: the yardstick's rate should hold.
BENCHMARK(EffectLives<5'000, 5'000>)->Name("AudioEffectsAtFiveThousand");
BENCHMARK(PlayerFrame<true>)->Name("AudioPlayerFrame");
BENCHMARK(PlayerFrame<false>)->Name("AudioPlayerFrame/yardstick");
BENCHMARK(SoundEventLives<kSounds>)->Name("AudioEvents");
BENCHMARK(SoundEventLives<10>)->Name("AudioEvents/yardstick");

}  // namespace
}  // namespace RQFrame
