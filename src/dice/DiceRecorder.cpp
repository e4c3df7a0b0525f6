/*
 * Turns a physics throw into a recording and plays it back. PlaceSet puts a set in the scene and
 * its dice on the tape, StartRecords wipes the tracks, and RecordStep adds samples while a
 * subclass keeps calling it. ViewRecords then reads the resting faces with FindResult, packs the
 * tape into a DiceResultAsset and hands it to a ResultPlayBack on a fresh set. A set must be
 * thrown before the tape can be viewed.
 */
#include "dice/DiceRecorder.h"

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "dice/ResultAngle.h"
#include "engine/EngineLog.h"
#include "engine/app/Screen.h"
#include "engine/content/Instantiate.h"

namespace RQFrame {
namespace {

// Compared with a squared distance, which spares the square root: moves shorter than 0.00001 count
// as none.
constexpr float kLeastSquaredMove = 0.00001f * 0.00001f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// limit is a turn of about 0.16 degrees.
constexpr float kSameRotation = 0.999999f;

// Does not wrap around: 359.5 is near 360 but not near 0, which is why the table lists both for
// face 2.
bool IsWithinADegree(float a, float b) { return std::abs(a - b) <= 1.0f; }

/// An angle a hair below a full turn reads as a hair below zero.
float NearZeroOrPositive(float degrees) { return degrees > 359.99426f ? degrees - 360.0f : degrees; }

// The face must be from 1 to 6, as it indexes the table less one. The angle about y is left out,
// since turning a die about the vertical does not change which face is up.
bool IsFaceUp(int face, Vector3 angles) {
  return std::ranges::any_of(ResultAngle::ResultAngles[face - 1], [&](Vector2 entry) {
    // The zeros of face 2 are true zeros: as wildcards, (360, 0) would claim every face that is turned about z alone.
    if (face == 2) return IsWithinADegree(angles.x, entry.x) && IsWithinADegree(angles.z, entry.y);
    return DiceRecorder::Match(angles.x, angles.z, entry.x, entry.y);
  });
}

}  // namespace

RQ_CLASS(DiceRecorder, Component)
    .Field("DiceSetTemplate", &DiceRecorder::DiceSetTemplate)
    .Field("TrStart", &DiceRecorder::TrStart)
    .Field("DiceObj", &DiceRecorder::DiceObj)
    .Field("DicePlayBack", &DiceRecorder::DicePlayBack)
    .Field("Gravity", &DiceRecorder::Gravity)
    .Field("Power", &DiceRecorder::Power)
    .Field("Speed", &DiceRecorder::Speed)
    .Field("View", &DiceRecorder::View)
    .Field("RecordStart", &DiceRecorder::RecordStart);
RQ_CLASS(DieCollisionReporter, Component);

void DiceTape::AddCollisonFrame() {
  // Dice that hit in the same step share one entry. Playback needs distinct, ascending entries,
  // and FrameCount only rises between two calls of StartRecords.
  if (std::ranges::count(CollisionFrames, FrameCount) == 0) CollisionFrames.push_back(FrameCount);
}

void DieCollisionReporter::OnCollisionEnter(Handle<SceneObject>) {
  if (const auto recorder = GetComponentInParent<DiceRecorder>()) recorder->OwnTape().AddCollisonFrame();
}

int DiceRecorder::FindResult(Handle<Transform> die) {
  // Local angles, so a turned parent does not affect the reading.
  Vector3 angles = die->LocalEulerAngles();
  for (int axis = 0; axis < 3; ++axis) angles[axis] = NearZeroOrPositive(angles[axis]);
  EngineLog::Info(Format("FinResultAngle:{0} :{1} :{2}", die->Name(), angles, die->LocalRotation()));

  for (int face = 1; face <= kDieFaces; ++face) {
    if (!IsFaceUp(face, angles)) continue;
    EngineLog::Info(Format("success Match:{0}:{1}", die->Name(), face));
    return face;
  }
  return 0;
}

bool DiceRecorder::Match(float x, float z, float ax, float az) {
  // Without this case the entry (0, 0) would be two wildcards and match every die.
  if (ax == 0.0f && az == 0.0f) return IsWithinADegree(x, ax) && IsWithinADegree(z, az);
  // With the entry (90, 0), x = 90.4 and z = 137 match, because the zero leaves z free; x = 92
  // does not.
  return (ax == 0.0f || IsWithinADegree(x, ax)) && (az == 0.0f || IsWithinADegree(z, az));
}

bool DiceRecorder::VecHasChange(const std::vector<Vector3>& track, Vector3 position) {
  // An empty track counts as changed, so the first sample is always kept.
  return track.empty() || (position - track.back()).SqrMagnitude() >= kLeastSquaredMove;
}

bool DiceRecorder::QuaHasChange(const std::vector<Quaternion>& track, Quaternion rotation) {
  return track.empty() || Quaternion::Dot(rotation, track.back()) <= kSameRotation;
}

GuiStyle DiceRecorder::ControlStyle(int font_size) { return {.FontSize = font_size, .TextColor = Color::Black()}; }

Rect DiceRecorder::ControlRect(float x, float below_middle, float width, float height) {
  // On a screen 1080 high the middle is 540, so a control at -50 starts at y = 490.
  const int middle = Screen::Height() / 2;
  return {x, static_cast<float>(middle) + below_middle, width, height};
}

void DiceRecorder::ApplyGravity(std::string_view label) const {
  EngineLog::Info(Concat(label, Gravity));
  // Gravity is set for the whole physics world, not just for the dice; a negative value pulls
  // down.
  Physics::SetGravity({0.0f, Gravity, 0.0f});
}

Handle<SceneObject> DiceRecorder::PlaceSet(Handle<SceneObject> set_template) {
  const auto set = Instantiate(set_template, TrStart);
  set->SetActive(true);
  const auto node = set->GetTransform();
  node->SetLocalScale(Vector3::One());
  node->SetLocalEulerAngles({});
  node->SetLocalPosition({});
  // The set needs at least three children, with the dice first. Replay sets come through here too,
  // so the tape points at the dice of the set placed last.
  for (int die = 0; die < kDiceInSet; ++die) OwnTape().Dice[die] = node->GetChild(die);
  return set;
}

std::vector<Handle<RigidBody>> DiceRecorder::BodiesOf(Handle<SceneObject> set) {
  return set ? set->GetComponentsInChildren<RigidBody>() : std::vector<Handle<RigidBody>>();
}

void DiceRecorder::ThrowAndRecord() {
  // At once: a set that lingered to the end of the frame could be hit by the new one.
  Engine::DestroyNow(DiceObj);
  DiceObj = CreateDice();
  // StartRecords leaves the tape's Dice alone, so the handles that CreateDice has just stored
  // through PlaceSet survive the wipe.
  StartRecords();
}

void DiceRecorder::StartRecords() {
  DiceTape& tape = OwnTape();
  tape.Poss = {};
  tape.quaternions = {};
  tape.CollisionFrames.clear();
  tape.FrameCount = 0;
  RecordStart = true;
}

bool DiceRecorder::RecordStep() {
  DiceTape& tape = OwnTape();
  bool any_moved = false;
  for (int die = 0; die < kDiceInSet; ++die) {
    if (!tape.Dice[die]) continue;
    const Vector3 position = tape.Dice[die]->LocalPosition();
    const Quaternion rotation = tape.Dice[die]->LocalRotation();
    // A change in either value stores both, which keeps a die's two tracks equally long and their
    // indices in step.
    if (!VecHasChange(tape.Poss[die], position) && !QuaHasChange(tape.quaternions[die], rotation)) continue;
    tape.Poss[die].push_back(position);
    tape.quaternions[die].push_back(rotation);
    any_moved = true;
  }
  // Counts steps and not samples, so it also rises when no die has moved.
  ++tape.FrameCount;
  return any_moved;
}

void DiceRecorder::ViewRecords() {
  DiceTape& tape = OwnTape();
  if (!std::ranges::all_of(tape.Dice, [](Handle<Transform> die) { return bool(die); })) return;
  for (int die = 0; die < kDiceInSet; ++die) {
    // The faces must be read before Replay, which destroys the set they are read from.
    tape.Result[die] = FindResult(tape.Dice[die]);
    if (tape.Result[die] == 0) return EngineLog::Error("Records Error Result Contants is 0");
  }
  // A new asset each time, because SetData appends and would join this roll to an earlier one.
  const auto recording = New<DiceResultAsset>();
  recording->SetData(tape.Poss, tape.quaternions, tape.CollisionFrames, tape.Result, Name());
  Replay(recording, replay_faces_);
}

// View must be set: playback throws on null, and by then Replay has already replaced the set in
// the scene.
void DiceRecorder::ViewRecorded() { Replay(View, {1, 1, 1}); }

void DiceRecorder::Replay(std::shared_ptr<DiceResultAsset> recording, const PerDie<int>& faces) {
  Engine::DestroyNow(DiceObj);
  DiceObj = CreateDicePlayBack();
  DiceObj->GetComponent<ResultPlayBack>()->PlayBack(std::move(recording), faces[0], faces[1], faces[2], nullptr);
}

}  // namespace RQFrame
