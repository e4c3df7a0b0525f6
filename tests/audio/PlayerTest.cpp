/*
 * Plays music and effects through a player component and listens to the mix. An address of the
 * form bundle|name starts a load, and the sound begins once that is done; a clip given directly
 * needs no load. Each sound is an item with an id and an audio source, and a new piece of
 * background music takes over while the old one fades. The assets' reference counts show whether a
 * replaced or stopped piece was let go. The later tests work through static function slots, which
 * scene components call to reach a player or a stub.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/AudioPlay.h"
#include "audio/ClickAudioPlay.h"
#include "audio/RQAudioPlayManager.h"
#include "base/text/Format.h"
#include "support/LogCapture.h"
#include "support/media/Gestures.h"
#include "support/media/Sounds.h"
#include "support/systems/AssetSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using enum RQAudioPlayManagerType;
using Slots = RQPluginAudioPlayDelegate;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each sound has a level of its own, so the mix tells which are playing.
constexpr float kA = 0.5f, kB = 0.25f, kC = 0.125f, kHit = 0.0625f;
const std::string kMusicA = "a.quab|bgm", kMusicB = "b.quab|bgm_boss", kMusicC = "c.quab|end", kEffect = "fx.quab|hit";

std::string Wav(float seconds, float level) {
  const Bytes file = LevelWav(seconds, level);
  return {file.begin(), file.end()};
}

float Hear() { return HearFrame().first; }

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() { player_->canPlayBackMusic = player_->canPlayEffectMusic = true; }

  size_t ItemCount() const { return player_->AudioSourceItems().size(); }
  Handle<AudioSource> SourceOf(uint32_t id) const { return player_->AudioSourceItems().at(id)->audioSource; }
  RQAudioPlayManager::FinishCallback CountFinish() {
    return [this](Handle<AudioSource>) { ++finishes_; };
  }
  void StartMusic(const std::string& address, RQAudioPlayManagerType type = LOOP) {
    player_->PlayBackMusic(address, type);
    system_.FinishLoads();
  }

  /// The reference counts of the three pieces of music.
  std::vector<int> Counts() const {
    std::vector<int> counts;
    for (const std::string& address : {kMusicA, kMusicB, kMusicC}) {
      std::string bundle, name;
      RQAudioPlayManager::SplitPath(address, bundle, name);
      const auto handle = system_.Assets().GetLoadedAsset(bundle, name);
      // An asset without a handle counts as 0; one that is still loading can already have a count.
      counts.push_back(handle ? handle->RefCount : 0);
    }
    return counts;
  }

  // Declared before the player, so the assets are in place when it is spawned.
  AssetSystem system_{{"bundles/a.quab/bgm.wav", Wav(1.0f, kA)},
                      {"bundles/b.quab/bgm_boss.wav", Wav(1.0f, kB)},
                      {"bundles/c.quab/end.wav", Wav(1.0f, kC)},
                      {"bundles/fx.quab/hit.wav", Wav(0.5f, kHit)}};
  Handle<RQAudioPlayManager> player_ = Spawn<RQAudioPlayManager>();
  int finishes_ = 0;
};

TEST_F(PlayerTest, TheFirstPlayerIsTheInstanceAndNewOnesStartSwitchedOff) {
  const auto second = Spawn<RQAudioPlayManager>();
  EXPECT_EQ(RQAudioPlayManager::instance(), player_);
  const auto clip = LevelClip(1.0f);
  EXPECT_EQ(second->Play(clip, LOOP, true), 0u);
  EXPECT_EQ(second->Play(kEffect, ONCE), 0u);
  second->PlayBackMusic(clip, LOOP);
  EXPECT_EQ(second->backMusic, clip);
  EXPECT_EQ(Hear(), 0.0f);

  StartMusic(kMusicA);
  player_->PlayBackMusic(kMusicB, LOOP);
  // B is still loading when the player goes. Its count has to drop along with that of A, and the
  // late load must not start a sound.
  DestroyNow(player_);
  system_.FinishLoads();
  EXPECT_FALSE(RQAudioPlayManager::instance());
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
  EXPECT_EQ(Hear(), 0.0f);
}

TEST_F(PlayerTest, AnEffectPlaysAfterItsLoadCallsBackOnceAndLosesItsSourceASecondLater) {
  EXPECT_EQ(player_->Play(kEffect, ONCE, false, CountFinish()), 1u);
  const auto source = SourceOf(1);
  EXPECT_EQ(Hear(), 0.0f);
  system_.FinishLoads();
  system_.Assets().UnloadUnusedAssetOrBundle();
  EXPECT_EQ(Hear(), kHit) << "the source owns its clip";

  ASSERT_TRUE(RunUntil([&] { return finishes_ > 0; }));
  EXPECT_EQ(ItemCount(), 0u);
  // The item goes with the callback, but its source stays for 31 more frames and is destroyed in
  // the next, so a handle to it outlives the item.
  RunFrames(31);
  EXPECT_TRUE(source);
  RunFrames();
  EXPECT_FALSE(source);
  EXPECT_EQ(finishes_, 1);

  RQAudioPlayManager::pitch = 2.0f;
  EXPECT_EQ(player_->Play(LevelClip(1.0f), ONCE), 2u);
  EXPECT_EQ(SourceOf(2)->Pitch, 2.0f);
}

TEST_F(PlayerTest, StoppedSoundsLingerASecondAndNeverCallBack) {
  const auto clip = LevelClip(1.0f, kB);
  for (int copy = 0; copy < 2; ++copy) {
    player_->Play(clip, LOOP, false, CountFinish());
    player_->Play(kEffect, LOOP, false, CountFinish());
  }
  system_.FinishLoads();
  player_->Play(kMusicA, ONCE, false, CountFinish());
  player_->Stop(kMusicA);  // before its clip has come
  // By clip only the first match ends, item 1; by address both effects end, items 2 and 4. That
  // leaves item 3.
  player_->Stop(clip);
  player_->Stop(kEffect);

  RunSeconds(0.5);
  EXPECT_THAT(player_->AudioSourceItems(), ElementsAre(::testing::Key(3u)));
  // The stopped sounds are still in the mix: two clips and two effects give 0.5 + 0.125. The music
  // never joins it, as it was stopped before its load was done.
  EXPECT_EQ(Hear(), 2 * kB + 2 * kHit);
  RunSeconds(0.6);
  EXPECT_EQ(Hear(), kB);
  EXPECT_EQ(finishes_, 0);
}

TEST_F(PlayerTest, FinishCallbacksMayThrowPlayAndStop) {
  const LogCapture log;
  const auto blip = LevelClip(0.01f), other = LevelClip(0.01f);
  player_->Play(blip, ONCE, false, [](Handle<AudioSource>) { throw ArgumentError("out of tune"); });
  // The sounds finish in the same frame, and this callback changes the items while the player is
  // still working through them. Stopping the other clip here keeps that one's callback from
  // running, so the count stays 0.
  player_->Play(blip, ONCE, false, [&](Handle<AudioSource> source) {
    EXPECT_EQ(source->Clip(), blip);
    player_->Stop(other);
    player_->Play(LevelClip(1.0f, kHit), LOOP);
    player_->PlayBackMusic(LevelClip(1.0f, kA), LOOP);  // on an item that has finished in this frame too
  });
  player_->Play(other, ONCE, false, CountFinish());
  player_->PlayBackMusic(blip, ONCE);
  RunSeconds(2);

  EXPECT_TRUE(log.Contains("out of tune"));
  EXPECT_EQ(finishes_, 0);
  EXPECT_EQ(Hear(), kA + kHit);

  // The player is destroyed in the middle of its own callbacks; the one of the second blip must
  // then not run.
  player_->Play(blip, ONCE, false, [&](Handle<AudioSource>) { DestroyNow(player_->GetSceneObject()); });
  player_->Play(blip, ONCE, false, CountFinish());
  RunFrames(3);
  EXPECT_EQ(finishes_, 0);
}

TEST_F(PlayerTest, SoundsThatCannotLoadLeaveNothingBehind) {
  const LogCapture log;
  for (const std::string address : {"", "hit", "fx.quab|hit|x"}) EXPECT_EQ(player_->Play(address, ONCE), 0u);
  player_->PreLoadAudioClip("hit");
  EXPECT_EQ(log.Count("audio path is not valid!"), 3);
  EXPECT_TRUE(log.Contains("PreLoadAudioClip path is not valid!hit"));
  EXPECT_EQ(ItemCount(), 0u);

  player_->Play(kEffect, ONCE, false, CountFinish());
  system_.Assets().UnloadUnusedLoadedAsset();  // drops the callback of that load
  for (const std::string address : {"fx.quab|", "fx.quab|miss", "none.quab|hit"}) {
    for (const bool is_music : {false, true}) player_->Play(address, LOOP, is_music, CountFinish());
  }
  system_.FinishLoads();
  RunSeconds(1.1);
  // A sound whose load fails or is dropped still calls back: one dropped load plus three bad
  // addresses, each as effect and as music, make 1 + 3 * 2 = 7.
  EXPECT_EQ(finishes_, 7);
  EXPECT_FALSE(player_->GetComponent<AudioSource>());
}

TEST_F(PlayerTest, OldMusicFadesWhileTheNewLoads) {
  StartMusic(kMusicA);
  // Differs from the playing address in case only, so it counts as the same piece: no load starts
  // and nothing fades.
  player_->PlayBackMusic("a.quab|BGM", LOOP);
  EXPECT_FALSE(system_.Assets().Loading());
  EXPECT_EQ(Hear(), kA);

  // Holds back the load of B, so that the fade of A can be heard: 30 frames bring it to half.
  system_.Assets().SetLoadConcurrency(false);
  player_->PlayBackMusic(kMusicB, LOOP);
  RunFrames(30);
  EXPECT_NEAR(Hear(), kA / 2, 1e-4f);
  EXPECT_THAT(Counts(), ElementsAre(1, 1, 0));

  system_.Assets().SetLoadConcurrency(true);
  system_.FinishLoads();
  // The loaded piece starts at its full level and cuts off the rest of the fade.
  EXPECT_EQ(Hear(), kB);
  EXPECT_THAT(Counts(), ElementsAre(0, 1, 0));

  StartMusic("c.quab|missing");
  RunSeconds(2);
  EXPECT_EQ(Hear(), 0.0f);
  StartMusic(kMusicB);
  EXPECT_EQ(Hear(), kB) << "what was faded for nothing can be had back";
  EXPECT_THAT(Counts(), ElementsAre(0, 1, 0));
  EXPECT_EQ(ItemCount(), 1u);
}

TEST_F(PlayerTest, OfRapidSwitchesTheLatestWinsAndTheCountsBalance) {
  const std::array addresses = {kMusicA, kMusicB, kMusicC};
  const std::array levels = {kA, kB, kC};
  for (const int frames_between : {0, 1, 2}) {
    // Each order begins while the last piece of the one before still plays. Among them are a
    // return to the first piece (CAC) and a repeated request (BBA); with no frames between,
    // requests arrive while earlier loads are pending.
    for (const std::string_view order : {"ABC", "AB", "AB", "CAC", "BBA", "BCBCB", "A"}) {
      SCOPED_TRACE(Concat(order, " ", frames_between));
      for (const char piece : order) {
        player_->PlayBackMusic(addresses[piece - 'A'], LOOP);
        RunFrames(frames_between);
      }
      system_.FinishLoads();
      RunFrames(4);
      const int last = order.back() - 'A';
      EXPECT_EQ(Hear(), levels[last]);
      // For CAC the last index is 2, so the counts must be 0, 0, 1: each superseded request has
      // given its reference back.
      EXPECT_THAT(Counts(), ElementsAre(last == 0, last == 1, last == 2));
    }
  }

  player_->PlayBackMusic(kMusicB, LOOP);
  // The clip needs no load, and B, whose load ends later, must not replace it.
  player_->PlayBackMusic(LevelClip(1.0f, kHit), ONCE);
  system_.FinishLoads();
  EXPECT_EQ(Hear(), kHit);
  RunSeconds(1);
  EXPECT_EQ(ItemCount(), 0u);
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
}

TEST_F(PlayerTest, MusicAskedForRightAfterAStopSurvives) {
  StartMusic(kMusicA);
  player_->Stop(kMusicA);
  StartMusic(kMusicB, ONCE);
  player_->StopBackMusic();
  StartMusic(kMusicC);
  // A stopped sound is cleared away about a second later. That must not hit the piece started in
  // the meantime, so the check waits for longer than this.
  RunSeconds(2);
  EXPECT_EQ(Hear(), kC);
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 1));

  player_->StopBackMusic();
  EXPECT_EQ(Hear(), 0.0f);
  // StopBackMusic silences the music at once but keeps its item, whereas Stop drops the item and
  // lets the sound linger.
  EXPECT_EQ(ItemCount(), 1u);
}

TEST_F(PlayerTest, MusicRecordedWhileSwitchedOffPlaysWhenAskedForAgain) {
  player_->canPlayBackMusic = false;
  // While switched off, the player still loads the piece and holds one reference to it, but it
  // stays silent until it is asked for again.
  StartMusic(kMusicA);
  RunFrames(2);
  EXPECT_THAT(Counts(), ElementsAre(1, 0, 0));
  player_->canPlayBackMusic = true;
  StartMusic(kMusicA);
  EXPECT_EQ(Hear(), kA);

  player_->canPlayBackMusic = false;
  StartMusic(kMusicB);
  RunSeconds(2.1);
  EXPECT_EQ(Hear(), 0.0f) << "the old music has faded, but its source still plays";
  player_->canPlayBackMusic = true;
  StartMusic(kMusicB);
  RunFrames(2);
  EXPECT_EQ(Hear(), kB);
  EXPECT_THAT(Counts(), ElementsAre(0, 1, 0));
}

TEST_F(PlayerTest, MusicThatPlaysAlreadyIsNotRestarted) {
  const auto clip = LevelClip(1.0f);
  player_->PlayBackMusic(clip, LOOP);
  RunSeconds(0.75);
  // 0.75 + 0.5 = 1.25 s is past the clip's 1 s. After a restart it would be only half way through,
  // and as a loop it would never end, so this request changes the mode alone.
  player_->PlayBackMusic(clip, ONCE);
  RunSeconds(0.5);
  EXPECT_EQ(ItemCount(), 0u);
}

TEST_F(PlayerTest, FadeOutHandsItsStartingVolumeToTheNextClip) {
  const auto source = Spawn<AudioSource>();
  source->SetClip(system_.Load<AudioClip>("a.quab", "bgm"));
  source->SetVolume(0.5f);
  Start(RQAudioPlayManager::FadeOut(source, 1.0f));
  RunFrames(8);
  EXPECT_LT(source->Volume(), 0.4f);
  // The fade notices the new clip, ends, and puts back the 0.5 it began with; otherwise that clip
  // would start too quietly.
  source->SetClip(LevelClip(1.0f));
  RunFrames(2);
  EXPECT_EQ(source->Volume(), 0.5f);
}

TEST_F(PlayerTest, ComponentsOfATemplateSoundThroughTheSlots) {
  // The slots are static and outlive the test. A local copy lets the lambdas hold the handle
  // itself; using player_ in them would capture the fixture.
  const auto player = player_;
  Slots::PreLoadAudioClipFunc = Bind(player, &RQAudioPlayManager::PreLoadAudioClip);
  Slots::StopAudioFuncByClip = [=](Slots::Clip clip) { player->Stop(clip); };
  Slots::StopAudioFuncByName = [=](Slots::Path path) { player->Stop(path); };
  Slots::PlayAudioClipBackMusicFunc = [=](Slots::Clip clip, auto type) { player->PlayBackMusic(clip, type); };
  Slots::PlayAssetBackMusicFunc = [=](Slots::Path path, auto type) { player->PlayBackMusic(path, type); };
  Slots::PlayAudioClipFunc = [=](Slots::Clip clip, auto... rest) { return player->Play(clip, rest...); };
  Slots::PlayAssetAudioFunc = [=](Slots::Path path, auto... rest) { return player->Play(path, rest...); };

  const auto screen = InstantiateJson(R"({
    "size": [200, 200], "Image": {}, "ClickAudioPlay": {},
    "AudioPlay": [
      {"audioResBundlePath": "a.quab|bgm", "isBackMusic": true, "isLoop": true},
      {"audioResBundlePath": "c.quab|end", "isLoop": true, "delayTime": 0.5}
    ]})",
                                      MakeCanvas());
  screen->GetComponent<ClickAudioPlay>()->audioClip = system_.Load<AudioClip>("fx.quab", "hit");
  RunSeconds(0.25);
  EXPECT_EQ(Hear(), kA);
  EXPECT_TRUE(system_.Assets().GetLoadedAsset("c.quab", "end")->IsLoaded());
  RunSeconds(0.5);
  EXPECT_EQ(Hear(), kA + kC);
  Tap(screen);
  EXPECT_EQ(Hear(), kA + kC + kHit);

  const auto plays = screen->GetComponents<AudioPlay>();
  plays[0]->PlayAudioClip(LevelClip(1.0f, kB), 0.0f);
  plays[1]->ReplayAudio();
  // Covers the replay's delay of 0.5 s and the second for which the stopped sound lingers, so C is
  // heard once and not twice.
  RunSeconds(2);
  EXPECT_EQ(Hear(), kB + kC) << "a replay stops its earlier sound";
  for (const auto& play : plays) play->StopAudioPlay();
  RunSeconds(1.1);
  EXPECT_EQ(Hear(), 0.0f);
}

TEST(PlayerWithoutAssetsTest, AnEffectWhoseLoadIsSkippedGoes) {
  const auto player = Spawn<RQAudioPlayManager>();
  player->canPlayEffectMusic = true;
  player->PreLoadAudioClip(kEffect);
  // With no asset system the load is skipped: the play still gives an id, but the next frame drops
  // the item although it is a loop.
  EXPECT_EQ(player->Play(kEffect, LOOP), 1u);
  RunFrames();
  EXPECT_THAT(player->AudioSourceItems(), IsEmpty());
}

TEST(AudioTriggerTest, MissingAndFaultySlotsDoNoHarm) {
  const EngineLogCapture log;
  const auto object = InstantiateJson(R"({
    "ClickAudioPlay": {"bankName": "SFX.bnk", "str_wise_eventName": "tap"},
    "AudioPlay": [{"audioResBundlePath": "a.quab|bgm"}, {"bankName": "SFX.bnk", "str_wise_eventName": "open"}, {}]})");
  const auto plays = object->GetComponents<AudioPlay>();
  const auto click = object->GetComponent<ClickAudioPlay>();
  plays[2]->audioClip = LevelClip(1.0f);
  RunFrames();
  click->ClickPlayAudioSource();
  for (const auto& play : plays) play->StopAudioPlay();

  // Click and replay both run into this exception. It must stay inside the components, and the
  // replayed one has to count as ended all the same.
  Slots::PlayAudioClipFunc = [](auto...) -> uint32_t { throw ArgumentError("no device"); };
  click->audioClip = plays[2]->audioClip;
  click->ClickPlayAudioSource();
  plays[2]->ReplayAudio();
  RunFrames();
  for (const auto& play : plays) EXPECT_TRUE(play->Ended);
  EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST(AudioTriggerTest, ABankEventIsPostedOnceItIsDueAndNamed) {
  std::vector<std::string> posts;
  Slots::PlayWwiseBankFunc = [&](const WwisePlayBankData& data) {
    posts.push_back(Format("{0} {1} {2} {3} {4} {5}", data.sceneObject->Name(), data.wwise_bankName,
                           data.wwise_eventName, data.wwise_stateGroup, data.wwise_state, data.isBackGround));
  };
  const auto object = InstantiateJson(R"({
    "ClickAudioPlay": {"bankName": "SFX.bnk", "str_wise_eventName": "tap", "audioResBundlePath": "a.quab|bgm"},
    "AudioPlay": {"bankName": "BGM.bnk", "str_wise_eventName": "theme", "str_wwise_stateGroup": "mood",
                  "str_wwise_state": "calm", "isBackMusic": true, "delayTime": 0.5}})");
  const auto play = object->GetComponent<AudioPlay>();
  RunFrames(16);
  EXPECT_THAT(posts, IsEmpty());
  RunFrames();
  object->GetComponent<ClickAudioPlay>()->ClickPlayAudioSource();
  RunSeconds(1);
  // The click has no state group and no state; the two empty fields leave three spaces before
  // False.
  EXPECT_THAT(std::exchange(posts, {}),
              ElementsAre("Template BGM.bnk theme mood calm True", "Template SFX.bnk tap   False"));

  play->ReplayAudio();
  // Switching the component off drops a replay that still waits for its delay.
  play->SetEnabled(false);
  play->SetEnabled(true);
  RunSeconds(1);
  play->ReplayAudio();
  // With an address set, even one without a bar, the component does not post its bank event when
  // the delay is over. The click above has both and does post.
  play->audioResBundlePath = "no address";
  RunSeconds(1);
  play->audioResBundlePath = play->bankName = "";
  RunFrames();
  EXPECT_THAT(posts, IsEmpty());
  // With neither address nor bank the component went on waiting, so a name given late is posted in
  // the next frame.
  play->bankName = "Late.bnk";
  RunFrames();
  EXPECT_EQ(posts.size(), 1u);
}

TEST(SampleSoundsTest, LoadFromTheirBundle) {
  for (const std::string name : {"click", "chime", "knock1", "knock2", "music"}) {
    EXPECT_GT(LoadContent<AudioClip>("@audio/sample.quab/" + name)->Length(), 0.03f) << name;
  }
}

}  // namespace
}  // namespace RQFrame
