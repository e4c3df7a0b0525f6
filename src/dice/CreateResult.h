#pragma once

#include "dice/DiceRecorder.h"

namespace RQFrame {

/// The recorder that throws straight ahead, and stops recording by itself once no die moves. It replays on 1, 2 and 3.
class CreateResult final : public DiceRecorder {
 public:
  CreateResult() : DiceRecorder(-10.0f, {1, 2, 3}) {}

  static DiceTape& Tape();
  static void AddCollisonFrame() { Tape().AddCollisonFrame(); }

  DiceTape& OwnTape() const override { return Tape(); }
  Handle<SceneObject> CreateDice() override;

 protected:
  void OnStarted() override { ApplyGravity("Gravity: "); }
  void OnPhysicsStep() override;
  void OnGui(ImmediateGui& gui) override;
};

}  // namespace RQFrame
