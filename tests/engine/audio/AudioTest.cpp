/*
 * Plays clips of constant level, so that what is heard can be worked out by hand. Playing spawns a
 * source and starts it at once; the tests then change pitch, loop, volume or place before any
 * frame runs. Time comes from the stepped frames until a device is opened, and from the device
 * after that.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/Frames.h"
#include "support/media/Sounds.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::FloatEq;
using testing::Pair;

Handle<AudioSource> Playing(float seconds, float level = 0.5f) {
  const auto source = Spawn<AudioSource>();
  source->SetClip(LevelClip(seconds, level));
  source->Play();
  return source;
}

TEST(Audio, ASoundEndsByItselfInUnscaledTimeAndSoonerAtAHigherPitch) {
  // With scaled time nothing would ever end here, as the scale is 0.
  Time::SetScale(0);
  const auto plain = Playing(0.5f);
  const auto high = Playing(0.5f);
  const auto looping = Playing(0.1f);
  high->Pitch = 2;
  looping->Loop = true;
  RunSeconds(0.25);
  // At pitch 2 the half second of sound is over after 0.25 seconds.
  EXPECT_TRUE(plain->IsPlaying() && !high->IsPlaying());
  RunSeconds(0.25);
  EXPECT_TRUE(!plain->IsPlaying() && looping->IsPlaying());
  looping->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(looping->IsPlaying());
}

TEST(Audio, SourcesAddUpByVolumeAndPlace) {
  const auto flat = Playing(1, -0.25f);
  const auto placed = Playing(1, 0.5f);
  flat->SetVolume(0.5f);
  placed->SpatialBlend = 1;
  placed->GetTransform()->SetPosition({4, 0, 0});
  // Without a listener place does not count: -0.25 * 0.5 + 0.5 = 0.375 on both sides.
  EXPECT_THAT(HearFrame(), Pair(FloatEq(0.375f), FloatEq(0.375f)));

  Spawn<AudioListener>();
  flat->Clip()->DestroyNow();
  // The listener hears the placed source only on the right, at 0.5 / 4 = 0.125 for a distance of
  // 4. The flat source falls silent because its clip is gone.
  EXPECT_THAT(HearFrame(), Pair(FloatEq(0), FloatEq(0.125f)));
  EXPECT_FALSE(flat->IsPlaying());
}

TEST(Audio, ADeviceSetsThePaceOnceItIsOpen) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(AudioMixer::OpenDevice());
  const auto source = Playing(0.2f);
  EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }, 0.0));
  AudioMixer::CloseDevice();
}

TEST(Audio, ACutOrForeignFileIsAFormatError) {
  Bytes file = LevelWav(0.001f);
  // Every length short of the whole file must be refused, including 0.
  for (size_t size = 0; size < file.size(); ++size) {
    EXPECT_THROW(AudioClip::FromWav(ByteView(file).first(size)), FormatError) << size;
  }
  file[22] = 0;  // no channels
  EXPECT_THROW(AudioClip::FromWav(file), FormatError);
}

}  // namespace
}  // namespace Engine
