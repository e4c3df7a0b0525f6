/*
 * Throws a dice set with random sideways speed and samples it at each physics step until told to
 * stop. BeginRecording goes through ThrowAndRecord, which calls CreateDice and raises RecordStart;
 * OnPhysicsStep records while that flag is up, and EndRecording lowers it. Space and the buttons
 * share these two methods, but only Space starts Timer.
 */
#include "dice/CreatLuckyDiceResult.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace RQFrame {
namespace {

constexpr float kShakeSeconds = 1.1f;

// The upward part is fixed and the sideways parts are drawn separately: a speed of 35 gives y =
// 35, with x and z each between -35 and 35.
Vector3 RandomToss(float speed) { return {Random::Range(-speed, speed), speed, Random::Range(-speed, speed)}; }

}  // namespace

RQ_CLASS(CreatLuckyDiceResult, DiceRecorder)
    .Field("PowerFoward", &CreatLuckyDiceResult::PowerFoward)
    .Field("PrePower", &CreatLuckyDiceResult::PrePower)
    .Field("PreBet", &CreatLuckyDiceResult::PreBet)
    .Field("PreSpeed", &CreatLuckyDiceResult::PreSpeed)
    .Field("Timeing", &CreatLuckyDiceResult::Timeing)
    .Field("rotatePower", &CreatLuckyDiceResult::rotatePower)
    .Field("RotaPowerFoward", &CreatLuckyDiceResult::RotaPowerFoward);

// Built on the first call and kept until the program ends, so the tracks and an edited saveName
// outlive any single recorder object.
DiceTape& CreatLuckyDiceResult::Tape() {
  static DiceTape tape{.saveName = "14"};
  return tape;
}

Handle<SceneObject> CreatLuckyDiceResult::CreateDice() {
  const auto set = PlaceSet(DiceSetTemplate);
  for (const auto& body : BodiesOf(set)) {
    body->AddForce(Power * PowerFoward);
    body->Velocity = RandomToss(Speed);
  }
  return set;
}

void CreatLuckyDiceResult::AddForceIndice() {
  for (const auto& body : BodiesOf(DiceObj)) {
    body->AddForce(Power * PowerFoward);
    body->Velocity = {0.0f, Speed, 0.0f};
  }
}

void CreatLuckyDiceResult::AddForceInPre() {
  for (const auto& body : BodiesOf(DiceObj)) body->Velocity = RandomToss(PreSpeed);
}

Steps CreatLuckyDiceResult::Timer() {
  // This wait only times the message: recording goes on after the 1.1 seconds, until EndRecording.
  co_yield WaitForSeconds(kShakeSeconds);
  if (Timeing) Timeing->SetText("到点了");
  EngineLog::Info("录制:震荡结束");
}

void CreatLuckyDiceResult::OnPhysicsStep() {
  // The result of RecordStep is dropped, so dice that come to rest do not end the recording and
  // can still be shaken again.
  if (RecordStart) RecordStep();
}

void CreatLuckyDiceResult::OnFrame() {
  if (Input::GetKeyDown(KeyCode::S)) AddForceInPre();
  if (Input::GetKeyDown(KeyCode::D)) AddForceIndice();
  if (!Input::GetKeyDown(KeyCode::Space)) return;
  if (RecordStart) {
    EndRecording();
    if (Timeing) Timeing->SetText("");
  } else {
    BeginRecording();
    StartRoutine(Timer());
  }
}

void CreatLuckyDiceResult::OnGui(ImmediateGui& gui) {
  gui.Style = ControlStyle();
  if (gui.Button(ControlRect(0, -150, 150, 50), "手动录制结束")) EndRecording();
  if (gui.Button(ControlRect(0, -50, 150, 50), "开始录制")) BeginRecording();
  if (gui.Button(ControlRect(0, -100, 150, 50), "添加力")) AddForceIndice();
  gui.Style = ControlStyle(40);
  // The field returns its text at each draw, and storing it is what makes typing last. The larger
  // style is for this field alone, hence the reset after it.
  Tape().saveName = gui.TextField(ControlRect(600, 0, 100, 100), Tape().saveName);
  gui.Style = ControlStyle();
  if (gui.Button(ControlRect(0, 50, 150, 50), "回放当前录制")) ViewRecords();
  if (gui.Button(ControlRect(0, 100, 300, 50), "回放已经保存的录制 点击之前请拖入对应的保存结果")) ViewRecorded();
}

void CreatLuckyDiceResult::BeginRecording() {
  ThrowAndRecord();
  EngineLog::Info("开始录制");
}

void CreatLuckyDiceResult::EndRecording() {
  RecordStart = false;
  EngineLog::Info("结束录制");
}

}  // namespace RQFrame
