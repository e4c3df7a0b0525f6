/*
 * Throws a dice set without any randomness in its starting speed and records it until a step
 * passes in which no die moves. The Record button leads through ThrowAndRecord to CreateDice; the
 * other buttons replay the tape or the saved View.
 */
#include "dice/CreateResult.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"

namespace RQFrame {

RQ_CLASS(CreateResult, DiceRecorder);

DiceTape& CreateResult::Tape() {
  static DiceTape tape{.saveName = "result14"};
  return tape;
}

Handle<SceneObject> CreateResult::CreateDice() {
  EngineLog::Info("Throwing " + DiceSetTemplate->ToString());
  const auto set = PlaceSet(DiceSetTemplate);
  for (const auto& body : BodiesOf(set)) {
    body->AddForce(Power * Vector3::Forward());
    body->Velocity = {0.0f, Speed, 0.0f};
  }
  return set;
}

void CreateResult::OnPhysicsStep() {
  // The first step finds empty tracks and so counts as movement, which keeps the recording from
  // ending before it has a sample.
  if (RecordStart) RecordStart = RecordStep();
}

void CreateResult::OnGui(ImmediateGui& gui) {
  gui.Style = ControlStyle();
  if (gui.Button(ControlRect(0, -50, 150, 50), "Record")) ThrowAndRecord();
  Tape().saveName = gui.TextField(ControlRect(0, 0, 100, 30), Tape().saveName);
  if (gui.Button(ControlRect(0, 50, 150, 50), "Replay")) ViewRecords();
  if (gui.Button(ControlRect(0, 100, 300, 50), "Replay saved (set View first)")) ViewRecorded();
}

}  // namespace RQFrame
