#pragma once

#include "dice/DiceRecorder.h"
#include "engine/ui/text/Text.h"

namespace RQFrame {

/// The recorder that tosses the dice up at random, can shake them again, and records until it is told to stop. It
/// replays on 2, 2 and 1. Keys: Space starts and stops, D shakes hard and S gently.
class CreatLuckyDiceResult final : public DiceRecorder {
 public:
  Vector3 PowerFoward = Vector3::Forward();
  float PreSpeed = 10.0f;
  /// Says when the shaking should end.
  Handle<Text> Timeing;

  // Scenes carry these; nothing reads them.
  std::vector<Vector3> PrePower;
  float PreBet = 200.0f;
  int rotatePower = 10;
  Vector3 RotaPowerFoward = Vector3::Forward();

  CreatLuckyDiceResult() : DiceRecorder(35.0f, {2, 2, 1}) {}

  static DiceTape& Tape();
  static void AddCollisonFrame() { Tape().AddCollisonFrame(); }

  DiceTape& OwnTape() const override { return Tape(); }
  Handle<SceneObject> CreateDice() override;

  /// The hard shake and the gentle one. Nothing happens without a thrown set.
  void AddForceIndice();
  void AddForceInPre();
  Steps Timer();

 protected:
  void OnStarted() override { ApplyGravity("重力："); }
  void OnPhysicsStep() override;
  void OnGui(ImmediateGui& gui) override;
  void OnFrame() override;

 private:
  void BeginRecording();
  void EndRecording();
};

}  // namespace RQFrame
