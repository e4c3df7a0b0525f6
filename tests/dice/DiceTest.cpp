#include <gmock/gmock.h>

#include "dice/CreatLuckyDiceResult.h"
#include "dice/CreateResult.h"
#include "engine/app/Screen.h"
#include "engine/math/Random.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/media/Gestures.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;

/// For each face, a rotation that has it up.
constexpr Vector3 kFaceUp[] = {{90, 0, 0}, {0, 0, 0}, {270, 0, 0}, {180, 0, 0}, {0, 0, 270}, {0, 0, 90}};

template <class T>
Handle<T> Make(const std::string& name) {
  return Instantiate(LoadContent<SceneObject>("@dice/dice.quab/" + name))->GetComponent<T>();
}

/// What a player would see: the pips of the highest icon, which must face the sky.
int PipsOnTop(Handle<Transform> die) {
  Handle<Transform> top;
  for (const auto& anchor : die->Find("TrDianshu")->Children()) {
    const auto icon = anchor->Find("icon");
    if (!top || icon->Position().y > top->Position().y) top = icon;
  }
  EXPECT_LT(top->Forward().y, -0.99f);
  return top->ChildCount();
}

PerDie<int> FacesOnTop(Handle<ResultPlayBack> set) {
  return {PipsOnTop(set->Dice[0]), PipsOnTop(set->Dice[1]), PipsOnTop(set->Dice[2])};
}

std::shared_ptr<DiceResultAsset> Recording(int face, PerDie<int> lengths = {1, 1, 1},
                                           std::vector<int> collisions = {}) {
  PerDie<std::vector<Vector3>> positions;
  PerDie<std::vector<Quaternion>> rotations;
  for (int die = 0; die < kDiceInSet; ++die) {
    for (int step = 1; step <= lengths[die]; ++step) positions[die].push_back({float(step), 0, 0});
    rotations[die].assign(lengths[die], Quaternion::Euler(kFaceUp[face - 1]));
  }
  auto asset = New<DiceResultAsset>();
  asset->SetData(positions, rotations, collisions, {face, face, face}, "test");
  return asset;
}

void PlayOut(Handle<ResultPlayBack> set) {
  ASSERT_TRUE(RunUntil([&] { return !set->IsStartPlayBack; }, 0.1));
}

/// Presses a recorder's control, given by how far its top lies below the middle of the screen.
void Press(float below_middle) { Tap(Vector2{20, float(Screen::Height() / 2) - below_middle - 20}); }

TEST(DicePlayback, EndsOnTheWantedFaceForEveryRecordedOneRollAfterRoll) {
  const auto set = Make<ResultPlayBack>("DiceSet");
  for (int recorded = 1; recorded <= 6; ++recorded) {
    for (int wanted = 1; wanted <= 6; ++wanted) {
      set->PlayBack(Recording(recorded), wanted, 7 - wanted, recorded, nullptr);
      PlayOut(set);
      EXPECT_THAT(FacesOnTop(set), ElementsAre(wanted, 7 - wanted, recorded));
    }
  }
}

TEST(DicePlayback, KeepsToPhysicsStepsAtAnyFrameRate) {
  const auto set = Make<ResultPlayBack>("DiceSet");
  std::string heard;
  set->AudioEffect1 = [&] { heard += " a" + std::to_string(set->FrameCount); };
  set->AudioEffect2 = [&] { heard += " b" + std::to_string(set->FrameCount); };
  for (const int frames_per_step : {4, 1}) {
    heard = "";
    set->PlayBack(Recording(2, {3, 10, 0}, {1, 2, 5, 7, 10}), 1, 1, 1, [&] { heard += " end"; });
    RunFrames(10 * frames_per_step, 0.02 / frames_per_step);
    EXPECT_EQ(heard, " a1 a2 a5 b7 b10");
    RunFrames(frames_per_step, 0.02 / frames_per_step);
    EXPECT_EQ(heard, " a1 a2 a5 b7 b10 end");
    EXPECT_EQ(set->Dice[0]->LocalPosition().x, 3);
  }
}

TEST(DicePlayback, TheFinishCallbackMayStartTheNextRollOrDestroyTheSet) {
  const auto set = Make<ResultPlayBack>("DiceSet");
  set->PlayBack(Recording(1), 1, 1, 1,
                [set] { set->PlayBack(Recording(1), 2, 2, 2, [set] { DestroyNow(set->GetSceneObject()); }); });
  RunFrames(1, 0.2);
  EXPECT_FALSE(set);
}

TEST(DicePlayback, ABadRequestLeavesTheRunningRollAlone) {
  const EngineLogCapture log;
  const auto set = Make<ResultPlayBack>("DiceSet");
  set->PlayBack("Roll", 6, 5, 4, nullptr);
  RunFrames(5);
  set->PlayBack("Missing", 1, 1, 1, nullptr);
  EXPECT_THROW(set->PlayBack(0, 1, 7, 1, nullptr), OutOfRangeError);
  EXPECT_THROW(set->PlayBack(-1, 1, 1, 1, nullptr), OutOfRangeError);
  PlayOut(set);
  EXPECT_THAT(FacesOnTop(set), ElementsAre(6, 5, 4));
  EXPECT_THAT(log.Messages(), Contains("PlayBackByName Error:Missing "));
}

TEST(DiceRecorder, ReadsEveryRestingPoseAsTheGeometryHasIt) {
  const auto die = Make<Transform>("Die");
  for (const Vector3 pose : kFaceUp) {
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 37.0f}) {
      for (const Vector3 noise : {Vector3{}, {0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}}) {
        die->SetLocalRotation(Quaternion::Euler(noise) * Quaternion::Euler(0, yaw, 0) * Quaternion::Euler(pose));
        EXPECT_EQ(DiceRecorder::FindResult(die), PipsOnTop(die)) << die->LocalEulerAngles().ToString();
      }
    }
  }
  die->SetLocalEulerAngles({12, 0, 45});
  EXPECT_EQ(DiceRecorder::FindResult(die), 0);
}

TEST(DiceRecorder, AStraightThrowRecordsItselfAndReplaysOnOneTwoThree) {
  const EngineLogCapture log;
  const auto recorder = Make<CreateResult>("Recorder");
  Press(50);  // nothing to replay yet
  Press(-50);
  ASSERT_TRUE(recorder->RecordStart);
  RunFrames(5);
  recorder->ViewRecords();
  EXPECT_THAT(log.Messages(), Contains("Records Error Result Contants is 0"));

  ASSERT_TRUE(RunUntil([&] { return !recorder->RecordStart; }));
  EXPECT_GT(CreateResult::Tape().Poss[0].size(), 20u);
  EXPECT_GT(CreateResult::Tape().CollisionFrames.size(), 3u);
  EXPECT_EQ(CreatLuckyDiceResult::Tape().FrameCount, 0);

  Press(50);
  const auto set = recorder->DiceObj->GetComponent<ResultPlayBack>();
  PlayOut(set);
  EXPECT_THAT(FacesOnTop(set), ElementsAre(1, 2, 3));
}

TEST(DiceRecorder, TheLuckyOneGoesByKeysAndReplaysOnTwoTwoOne) {
  Random::SetSeed(1);
  const auto recorder = Make<CreatLuckyDiceResult>("LuckyRecorder");
  for (const KeyCode key : {KeyCode::S, KeyCode::D, KeyCode::Space, KeyCode::D, KeyCode::S}) HitKey(key);
  EXPECT_EQ(recorder->Timeing->GetText(), "");
  RunSeconds(1.1);
  EXPECT_EQ(recorder->Timeing->GetText(), "到点了");
  RunSeconds(6);
  EXPECT_TRUE(recorder->RecordStart);
  HitKey(KeyCode::Space);
  EXPECT_FALSE(recorder->RecordStart);

  Press(50);
  const auto set = recorder->DiceObj->GetComponent<ResultPlayBack>();
  ASSERT_TRUE(set);
  PlayOut(set);
  EXPECT_THAT(FacesOnTop(set), ElementsAre(2, 2, 1));
}

}  // namespace
}  // namespace RQFrame
