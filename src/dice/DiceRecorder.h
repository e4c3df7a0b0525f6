#pragma once

#include "dice/ResultPlayBack.h"
#include "engine/physics/Physics.h"
#include "engine/ui/immediate/ImmediateGui.h"

namespace RQFrame {

/// What a recorder has recorded. Each recorder class has one, which all its objects share.
struct DiceTape {
  PerDie<std::vector<Vector3>> Poss;
  PerDie<std::vector<Quaternion>> quaternions;
  std::vector<int> CollisionFrames;
  PerDie<Handle<Transform>> Dice;
  PerDie<int> Result{};
  int FrameCount = 0;
  /// Only shown and edited: recordings made here live in memory.
  std::string saveName;

  /// Notes a collision in the current step, once.
  void AddCollisonFrame();
};

/// What the two developer's recorders share: throwing a set with real physics, sampling it at each physics step,
/// reading the faces that it rests on, and replaying the result. Main thread only.
class DiceRecorder : public ImmediateGuiComponent {
 public:
  /// Three dice, each with a rigid body.
  Handle<SceneObject> DiceSetTemplate;
  /// Three dice with a `ResultPlayBack`.
  Handle<SceneObject> DicePlayBack;
  /// Where the sets are put.
  Handle<Transform> TrStart;
  /// The set that is in the scene now.
  Handle<SceneObject> DiceObj;
  /// A saved recording, for `ViewRecorded`.
  std::shared_ptr<DiceResultAsset> View;
  float Gravity = -60.0f;
  float Power = 10000.0f;
  float Speed;
  bool RecordStart = false;

  /// The face, from 1 to 6, that is up; 0 when the die does not lie flat.
  static int FindResult(Handle<Transform> die);
  /// Whether the angles `x` and `z` are within a degree of the entry (`ax`, `az`) of `ResultAngle`.
  static bool Match(float x, float z, float ax, float az);
  /// Whether a sample differs from the last one of a track.
  static bool VecHasChange(const std::vector<Vector3>& track, Vector3 position);
  static bool QuaHasChange(const std::vector<Quaternion>& track, Quaternion rotation);
  static Vector3 VecClone(Vector3 position) { return position; }
  static Quaternion QuaClone(Quaternion rotation) { return rotation; }

  /// The tape of the object's class.
  virtual DiceTape& OwnTape() const = 0;

  /// Throws a new set.
  virtual Handle<SceneObject> CreateDice() = 0;
  Handle<SceneObject> CreateDicePlayBack() { return PlaceSet(DicePlayBack); }
  /// Wipes the tape and records from the next physics step on.
  void StartRecords();
  /// Replays the tape, on the faces of the class. Nothing happens without a set.
  void ViewRecords();
  /// Replays `View`, on three ones.
  void ViewRecorded();

 protected:
  DiceRecorder(float speed, PerDie<int> replay_faces) : Speed(speed), replay_faces_(replay_faces) {}

  /// Black text of that size.
  static GuiStyle ControlStyle(int font_size = 20);
  /// The controls are laid out from the middle of the screen's left edge.
  static Rect ControlRect(float x, float below_middle, float width, float height);

  Handle<SceneObject> PlaceSet(Handle<SceneObject> set_template);
  /// The bodies of a set's dice; none for a set that has gone or only replays.
  static std::vector<Handle<RigidBody>> BodiesOf(Handle<SceneObject> set);
  /// Replaces the current set by a thrown one, and records it.
  void ThrowAndRecord();
  /// Records one step, and gives whether any die has moved.
  bool RecordStep();
  void ApplyGravity(std::string_view label) const;

 private:
  void Replay(std::shared_ptr<DiceResultAsset> recording, const PerDie<int>& faces);

  PerDie<int> replay_faces_;
};

/// Sits on a thrown die, and tells the recorder above it of each collision.
class DieCollisionReporter final : public Component, public ICollisionListener {
 public:
  void OnCollisionEnter(Handle<SceneObject> other) override;
};

}  // namespace RQFrame
