/*
 * Runs sound events through a scene with one manager, three channels and a pool of twelve sources,
 * and checks volumes, log lines and the audible level. The manager passes an event to the channel
 * it names, which takes a source from the pool; a finished or faded source goes back there.
 * Background ranks below UI and UI below Battle, and a sound on a higher channel ducks the lower
 * ones until it ends. Manager and pool are reached through static instances, so the scene has to
 * exist before they are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/channels/AudioManager.h"
#include "audio/channels/AudioSourcePool.h"
#include "audio/channels/SoundLog.h"
#include "audio/channels/UIEvent.h"
#include "engine/bundles/Bundle.h"
#include "engine/math/Random.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/media/Sounds.h"

namespace RQFrame {
namespace {

using namespace Testing;
using enum AudioChannelId;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has to equal MaxAudioSource in kScene, since the tests count free sources against it.
constexpr int kPoolSize = 12;

/// The channels are out of order on purpose.
constexpr std::string_view kScene = R"({
  "AudioManager": {"Mute": false},
  "AudioSourcePool": {"MaxAudioSource": 12},
  "children": {
    "Battle": {"AudioChannel": {"ChannelId": "BattleChannel"}},
    "Background": {"AudioChannel": {"ChannelId": "BackgroundChannel", "VolumeDecrementPercentage": 0.35}},
    "UI": {"AudioChannel": {"ChannelId": "UIChannel", "Volume": 0.95, "VolumeDecrementPercentage": 0.72}}
  }
})";

std::shared_ptr<AudioEvent> MakeEvent(AudioChannelId channel, float seconds, bool loops = false) {
  auto event = New<AudioEvent>();
  event->ChannelId = channel;
  event->IsLoop = loops;
  event->AudioClips = {LevelClip(seconds)};
  event->AudioClips->front()->SetName("beep");
  return event;
}

// A fade moves by 0.1 per step, upward every tenth of a second and downward every second tenth, so
// frames of this length show each step.
void RunTenths(int count) { RunFrames(count, 0.1); }

/// The volume, in hundredths, now and after each of the next tenths of a second.
std::vector<int> Trace(Handle<AudioSource> source, int count) {
  std::vector<int> volumes;
  // A frame follows each reading, the last one too, so a trace of 15 also moves the clock on by
  // 1.5 s. Rounding hides the float error of repeated steps.
  for (; count > 0; --count, RunTenths(1)) volumes.push_back(static_cast<int>(std::lround(100 * source->Volume())));
  return volumes;
}

class ChannelsTest : public ::testing::Test {
 protected:
  /// Gives the event's newest source.
  Handle<AudioSource> Play(const std::shared_ptr<AudioEvent>& event) {
    manager_->PlayAudioEvent(event);
    // A refused play adds nothing, so this then gives the source of an earlier play, or null if
    // there is none.
    return event->PlayingAudioSources.empty() ? nullptr : event->PlayingAudioSources.back();
  }
  Handle<AudioChannel> Channel(AudioChannelId id) const { return manager_->GetAudioChannelById(id); }

  Handle<SceneObject> root_ = InstantiateJson(kScene);
  Handle<AudioManager> manager_ = AudioManager::Instance;
  Handle<AudioSourcePool> pool_ = AudioSourcePool::Instance;
  // Comes last, so that it holds no lines logged while the scene was set up.
  EngineLogCapture log_;
};

TEST_F(ChannelsTest, LowerChannelsStepDownAndComeBackOneAtATime) {
  const auto music = Play(MakeEvent(BackgroundChannel, 0.5f, true));
  const auto speech = Play(MakeEvent(UIChannel, 3.95f));
  // The first step down happens within the play call, hence 90 at once. Steps go on while the
  // volume is above 0.35: from 0.4 one more is taken, which ends at 0.3.
  EXPECT_THAT(Trace(music, 15), ElementsAre(90, 90, 80, 80, 70, 70, 60, 60, 50, 50, 40, 40, 30, 30, 30));
  EXPECT_TRUE(Channel(BackgroundChannel)->BatchDecVolumeRoutine);
  RunTenths(1);
  EXPECT_FALSE(Channel(BackgroundChannel)->BatchDecVolumeRoutine);

  Play(MakeEvent(BattleChannel, 0.75f));
  // The 0.75 s battle sound ends in the eighth frame, and the climb shows one frame later, at the
  // tenth reading.
  EXPECT_THAT(Trace(speech, 12), ElementsAre(85, 85, 75, 75, 65, 65, 65, 65, 65, 75, 85, 95));
  RunTenths(11);
  // 1.6 + 1.2 + 1.1 = 3.9 s have passed since the speech began, so its end at 3.95 s falls in the
  // first frame of this trace.
  EXPECT_THAT(Trace(music, 10), ElementsAre(30, 30, 40, 50, 60, 70, 80, 90, 100, 100));
  RunTenths(2);
  EXPECT_FALSE(Channel(BackgroundChannel)->BatchIncVolumeRoutine);
  EXPECT_NEAR(HearFrame().first, 0.5f, 1e-3f);
  EXPECT_EQ(std::ssize(pool_->AudioSourceStack), kPoolSize - 1);
  EXPECT_THAT(log_.Messages(), IsEmpty());
}

TEST_F(ChannelsTest, DuckAndRestoreTakeOverFromEachOther) {
  const auto loud = MakeEvent(BackgroundChannel, 0.5f, true);
  loud->Volume = 1.5f;
  const auto music = Play(loud);
  Play(MakeEvent(UIChannel, 0.55f));
  // The 0.55 s sound ends while the duck is only at 0.6, and the restore climbs from there instead
  // of finishing the descent first.
  EXPECT_THAT(Trace(music, 8), ElementsAre(90, 90, 80, 80, 70, 70, 60, 70));
  EXPECT_FALSE(Channel(BackgroundChannel)->BatchDecVolumeRoutine);

  Play(MakeEvent(UIChannel, 0.25f));
  EXPECT_FALSE(Channel(BackgroundChannel)->BatchIncVolumeRoutine);
  // The trace above ran one more frame, which brought the volume to 0.8, so the new duck's
  // immediate step reads 70.
  EXPECT_THAT(Trace(music, 7), ElementsAre(70, 70, 60, 60, 60, 70, 80));
  RunTenths(6);
  EXPECT_FALSE(Channel(BackgroundChannel)->BatchIncVolumeRoutine) << "a target above 1 ends the restore too";
}

TEST_F(ChannelsTest, NothingComesBackBelowAChannelThatStillPlays) {
  const auto music = Play(MakeEvent(BackgroundChannel, 0.5f, true));
  // Stopping the source by hand does not end a looping event, so Battle counts as playing for the
  // rest of the test.
  Play(MakeEvent(BattleChannel, 0.1f, true))->Stop();
  Play(MakeEvent(UIChannel, 0.1f));
  const auto latecomer = Play(MakeEvent(BackgroundChannel, 0.5f, true));
  RunTenths(40);

  EXPECT_TRUE(Channel(BattleChannel)->IsThereAnyEventPlaying()) << "a looping event is never reclaimed";
  // The older source went down in steps of 0.1 and passed 0.35; one started under the duck gets 1
  // * 0.35 directly.
  EXPECT_NEAR(music->Volume(), 0.3f, 1e-4f);
  EXPECT_FLOAT_EQ(latecomer->Volume(), 0.35f) << "it began ducked, while the duck was still running";
}

TEST_F(ChannelsTest, AtItsLimitAnEventRefusesOrFadesItsOldestSource) {
  SoundLog::logLevel = LogLevel::Warn;
  const auto event = MakeEvent(BackgroundChannel, 9.0f);
  event->Volume = 0.35f;
  event->PlayCountLimit = 1;
  const auto first = Play(event);
  EXPECT_EQ(first, root_->GetComponent<AudioSource>());
  EXPECT_EQ(Play(event), first);
  EXPECT_THAT(log_.Messages(), ElementsAre("AudioManager:PlayEvent failed"));

  event->PlayCountExaustedBehaviour = PlayCountExaustedBehaviour::ReplaceFirst;
  EXPECT_NE(Play(event), first);
  EXPECT_EQ(event->PlayingAudioSources.size(), 1u);
  // The replaced source has left the event but counts as used until its fade is over, so an event
  // limited to one source occupies two for a while.
  EXPECT_EQ(pool_->AudioSourceUsage[BackgroundChannel], 2);
  // 0.35 drops to 0.25 at once and then by 0.1 every second frame. The last step would pass zero
  // and is held at 0, where the source loses its clip and returns to the pool.
  EXPECT_THAT(Trace(first, 7), ElementsAre(25, 25, 15, 15, 5, 5, 0));
  EXPECT_EQ(pool_->AudioSourceStack.back(), first);
  EXPECT_FALSE(first->IsPlaying() || first->Clip());
  EXPECT_EQ(pool_->AudioSourceUsage[BackgroundChannel], 1);

  bool has_faded = false;
  Channel(UIChannel)->StartRoutine(Channel(UIChannel)->FadeIn(first, 0.25f));
  // Steps of 0.1 overshoot the target of 0.25 to 0.3, and the next one sets it exactly. FadeOut
  // below does the same downwards: 0.25, 0.15, then 0.2.
  EXPECT_THAT(Trace(first, 4), ElementsAre(10, 20, 30, 25));
  Channel(UIChannel)->StartRoutine(Channel(UIChannel)->FadeOut(first, 0.2f, [&] { has_faded = true; }));
  EXPECT_THAT(Trace(first, 3), ElementsAre(15, 15, 20));
  EXPECT_TRUE(has_faded);
}

// After each random play, every source must be either on the free stack, in the list of one event,
// or in a fade that a replacement began. Found twice, it would be handed out while in use; found
// nowhere, it would be lost to the pool.
TEST_F(ChannelsTest, EverySourceIsAlwaysInExactlyOnePlace) {
  Random::SetSeed(9);
  std::vector<std::shared_ptr<AudioEvent>> events;
  for (int index = 0; index < 9; ++index) {
    const auto& event = events.emplace_back(MakeEvent(AudioChannelId(index % 3), Random::Range(0.05f, 0.9f)));
    // Limits of 0, 1 and 2, each on all three channels; 0 means no limit, so the check at the end
    // of the loop leaves it out.
    event->PlayCountLimit = index / 3;
    event->VacancyRate = 0.1f;
    event->Volume = 0.4f;
    if (index % 2 == 0) event->PlayCountExaustedBehaviour = PlayCountExaustedBehaviour::ReplaceFirst;
  }

  const auto sources = root_->GetComponents<AudioSource>();
  std::unordered_set<Handle<AudioSource>> fading;
  int fades = 0;
  for (int play = 0; play < 4000; ++play) {
    const auto& event = events[Random::Range(0, 9)];
    // A copy, because the play may remove a source from the list; one that is gone from it but
    // still has a clip is fading.
    const auto before = event->PlayingAudioSources;
    Play(event);
    for (const auto& source : before) {
      if (source->Clip() && !std::ranges::count(event->PlayingAudioSources, source))
        fades += fading.insert(source).second;
    }
    RunFrames(Random::Range(0, 5));
    // Has to come before the next play, which could give a returned source a new clip and make it
    // look as if it were still fading.
    std::erase_if(fading, [](Handle<AudioSource> source) { return !source->Clip(); });

    for (const auto& source : sources) {
      auto places = std::ranges::count(pool_->AudioSourceStack, source) + fading.count(source);
      for (const auto& each : events) places += std::ranges::count(each->PlayingAudioSources, source);
      ASSERT_EQ(places, 1u) << "after play " << play;
    }
    if (event->PlayCountLimit > 0) ASSERT_LE(std::ssize(event->PlayingAudioSources), event->PlayCountLimit);
  }
  EXPECT_GT(fades, 100);

  RunSeconds(3);
  EXPECT_THAT(pool_->AudioSourceStack, ::testing::UnorderedElementsAreArray(sources));
  for (const auto& [id, count] : pool_->AudioSourceUsage) EXPECT_EQ(count, 0);
  for (const auto& channel : manager_->AudioChannels) EXPECT_FALSE(channel->IsThereAnyEventPlaying());
}

TEST_F(ChannelsTest, AStoredEventSetsUpItsSourcesAndTakesItsClipsInTurn) {
  const Bytes wav = LevelWav(1.0f);
  const std::string sound(wav.begin(), wav.end());
  const auto bundle = OpenBundle("sounds.quab", {{"a.wav", sound}, {"b.wav", sound}, {"Steps.json", R"({
    "class": "AudioEvent", "AudioClips": ["@a", "@b"], "RandomPlay": false, "ChannelId": "UIChannel",
    "Volume": 0.5, "Pitch": 2, "PanLevel": 0.25, "MinDistance": 3, "MaxDistance": 30})"}});
  const auto event = Cast<AudioEvent>(bundle->LoadAsset("Steps", ClassOf<AudioEvent>()));

  std::string names;
  for (int play = 0; play < 5; ++play) names += Play(event)->Clip()->Name();
  EXPECT_EQ(names, "ababa");
  const auto source = event->PlayingAudioSources.front();
  // The volume is the event's 0.5 times the UI channel's 0.95.
  EXPECT_THAT(
      (std::array{source->Volume(), source->Pitch, source->SpatialBlend, source->MinDistance, source->MaxDistance}),
      ElementsAre(0.475f, 2.0f, 0.25f, 3.0f, 30.0f));

  Random::SetSeed(1);
  event->RandomPlay = true;
  // A vacancy rate of 0.25 turns down about a quarter of the tries, hence some 750 plays in 1000.
  event->VacancyRate = 0.25f;
  int plays = 0, firsts = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    plays += event->CanIPlayEvent();
    firsts += event->SelectPlayClip()->Name() == "a";
  }
  EXPECT_NEAR(plays, 750, 50);
  EXPECT_NEAR(firsts, 500, 50);
}

TEST_F(ChannelsTest, AnEventPlaysAgainInTheNextScene) {
  const auto event = MakeEvent(BackgroundChannel, 1.0f, true);
  event->PlayCountLimit = 1;
  Play(event);
  DestroyNow(root_);
  RunFrames();
  EXPECT_FALSE(AudioManager::Instance || AudioSourcePool::Instance);

  InstantiateJson(kScene);
  // The event outlives the scene, but its one allowed source was destroyed with it and must no
  // longer count against the limit.
  AudioManager::Instance->PlayAudioEvent(event);
  EXPECT_NEAR(HearFrame().first, 0.5f, 1e-3f);
}

TEST_F(ChannelsTest, RefusalsAreLogLines) {
  SoundLog::logLevel = LogLevel::Warn;
  const auto event = MakeEvent(UIChannel, 1.0f);
  const auto lines_of = [&](const std::shared_ptr<AudioEvent>& refused) {
    const EngineLogCapture log;
    manager_->PlayAudioEvent(refused);
    return log.Messages();
  };
  const std::string failed = "AudioManager:PlayEvent failed";

  EXPECT_THAT(lines_of(MakeEvent(MaxChannelId, 1.0f)), ElementsAre("AudioManager:PlayEvent invalid channel id"));
  // An id below the range passes the first check and fails at the channel lookup, hence the
  // different line.
  EXPECT_THAT(lines_of(MakeEvent(AudioChannelId(-1), 1.0f)), ElementsAre("AudioManager:Cannot get channel id"));
  const auto bare = New<AudioEvent>();
  EXPECT_THAT(lines_of(bare), ElementsAre("AudioEvent:SelectPlayClip AudioClips Count zero", failed));
  bare->AudioClips.reset();
  EXPECT_THAT(lines_of(bare), ElementsAre("AudioEvent:SelectPlayClip AudioClips null", failed));

  // No frame runs in this test, so the sounds never end and the thirteenth play finds the pool
  // empty.
  for (int play = 0; play < kPoolSize; ++play) EXPECT_THAT(lines_of(event), IsEmpty());
  EXPECT_THAT(lines_of(event), ElementsAre("AudioSourcePool:RequestAudioSource cannot find free audiosource", failed));
  // The pool is still empty here, yet its line is absent: the channel checks its own limit before
  // it asks the pool.
  Channel(UIChannel)->MaxAudioSourceUsage = 1;
  EXPECT_THAT(
      lines_of(event),
      ElementsAre("UIChannel:GetFreeAudioSource PlayingAudioEvents.Count >= MaxAudioSourceUsage ignore", failed));
  manager_->Mute = true;
  EXPECT_THAT(lines_of(event), IsEmpty());

  EXPECT_FALSE(Channel(BattleChannel)->PlayAudioEvent(event, false));
  EXPECT_THAT(log_.Messages(), Contains("BattleChannel:audioEvent ChannelId = UIChannel"));
}

TEST_F(ChannelsTest, DumpsAreWrittenAtDebugLevelOnly) {
  const auto dump = [&] {
    Channel(BackgroundChannel)->DumpPlayingEvent();
    pool_->DumpUsage();
  };
  SoundLog::logLevel = LogLevel::Debug;
  dump();
  SoundLog::logLevel = LogLevel::Warn;
  Play(MakeEvent(BackgroundChannel, 1.0f))->SetVolume(0.5f);
  dump();
  SoundLog::logLevel = LogLevel::Debug;
  dump();
  // A null argument adds nothing to the line.
  SoundLog::Error("Tag", "a", nullptr, 2);

  EXPECT_THAT(
      log_.Messages(),
      ElementsAre("BackgroundChannel:DumpPlayingEvent empty", "AudioSourcePool:AudioSourcePool usage empty",
                  "BackgroundChannel:DumpPlayingEvent : ",
                  "AudioEvent: clip : beep ChannelId = BackgroundChannel, Volume = 1, Pitch = 1, IsLoop = False, "
                  "RandomPlay = True, VacancyRate = 0, PlayCountLimit = 0 PlayCountExaustedBehaviour = Stop "
                  "PlayingAudioSources: beep volume(0.5)",
                  "AudioSourcePool:AudioSourcePool usage: BackgroundChannel : 1\t", "Tag:a2"));
}

TEST(AudioManagerTest, SetUpStopsWithoutChannelsOrAtAnInvalidOne) {
  const EngineLogCapture log;
  // A new manager is muted, and this one has no channels, which gives the first of the two lines
  // below.
  EXPECT_TRUE(Spawn<AudioManager>()->Mute);
  InstantiateJson(R"({"AudioManager": {}, "AudioChannel": [{"ChannelId": "UIChannel"}, {"ChannelId": 7}, {}]})");

  EXPECT_THAT(log.Messages(), ElementsAre("AudioManager:AudioChannel configure invalid",
                                          "AudioManager:AudioChannelId Configure invalid id = 7"));
  const auto first = AudioManager::Instance->AudioChannels.front();
  EXPECT_EQ(first->ChannelId, UIChannel);
  // The invalid id 7 stops the set-up before even the valid first channel gets its callback.
  EXPECT_FALSE(first->EmptyCallback);
}

TEST(UIEventTest, LatchesOnlyItsOwnTrigger) {
  const auto event = InstantiateJson(R"({"UIEvent": {"trigger": "OnPress"}})")->GetComponent<UIEvent>();
  event->OnHover(true);
  EXPECT_FALSE(event->mIsOver);
  event->OnPress(true);
  EXPECT_TRUE(event->mIsOver);

  EXPECT_TRUE(event->canPlay());
  // Besides the latch, playing depends on the raycaster: a disabled one on the object forbids it.
  event->GetSceneObject()->AddComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_FALSE(event->canPlay());
}

}  // namespace
}  // namespace RQFrame
