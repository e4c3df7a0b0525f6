/*
 * Replays a recorded roll and makes it end on chosen faces. The motion is never altered: before
 * the roll starts, SetResult moves the face icons around each die so that the wanted one sits
 * where the recorded one would land. The PlayBack overloads find an asset and pass it to Begin;
 * OnPhysicsStep then applies one sample per die, sounds collisions and calls Finish when the
 * tracks run out.
 */
#include "dice/ResultPlayBack.h"

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/EngineLog.h"
#include "engine/math/Random.h"

namespace RQFrame {
namespace {

// The collisions with index 0, 1 and 2 play AudioEffect1, later ones AudioEffect2.
constexpr int kCollisionsOfTheFirstKind = 3;

void RequireFace(int face) {
  if (face < 1 || face > kDieFaces) throw OutOfRangeError(Format("a die has no face {0}", face));
}

Handle<Transform> RequireChild(Handle<Transform> parent, std::string_view name) {
  const auto child = parent->Find(name);
  if (!child) throw ArgumentError(Format("{0} lacks its child {1}", parent->Name(), name));
  return child;
}

Handle<Transform> AnchorOf(Handle<Transform> die, int anchor) {
  return RequireChild(die, "TrDianshu")->GetChild(anchor);
}

std::array<Handle<Transform>, kDieFaces> IconsByAnchor(Handle<Transform> die) {
  std::array<Handle<Transform>, kDieFaces> icons;
  // All icons are collected before any is moved, since a half-finished reseating leaves some
  // anchors with two icons and others with none.
  for (int anchor = 0; anchor < kDieFaces; ++anchor) icons[anchor] = RequireChild(AnchorOf(die, anchor), "icon");
  return icons;
}

void Seat(Handle<Transform> icon, Handle<Transform> die, int anchor) {
  // Opposite anchors are turned alike, so the icon on the second of each pair must be flipped to face outwards.
  const bool is_flipped = anchor == 2 || anchor == 3 || anchor == 5;
  // The parent comes first, because the position and rotation set next are relative to it.
  icon->SetParent(AnchorOf(die, anchor));
  icon->SetLocalPosition({});
  icon->SetLocalRotation(is_flipped ? Quaternion::Euler(180, 0, 0) : Quaternion::Identity());
}

}  // namespace

RQ_CLASS(ResultPlayBack, Component)
    .Field("Result", &ResultPlayBack::Result)
    .Field("Curr", &ResultPlayBack::Curr)
    .Transient()
    .Field("IsStartPlayBack", &ResultPlayBack::IsStartPlayBack)
    .Transient();

void ResultPlayBack::OnCreated() {
  // The samples are local to this node, so this turns the whole roll without changing the faces it
  // ends on.
  GetTransform()->SetLocalEulerAngles({0, static_cast<float>(Random::Range(-180, 180)), 0});
  EngineLog::Info("PlayBack Init");
  for (int die = 0; die < kDiceInSet; ++die) Dice[die] = GetTransform()->GetChild(die);
}

void ResultPlayBack::PlayBack(std::shared_ptr<DiceResultAsset> asset, int result1, int result2, int result3,
                              Action finished) {
  EngineLog::Info("PlayBack by asset start");
  Begin(std::move(asset), {result1, result2, result3}, std::move(finished));
}

void ResultPlayBack::PlayBack(int index, int result1, int result2, int result3, Action finished) {
  if (index < 0 || index >= std::ssize(Result)) throw OutOfRangeError(Format("there is no recording {0}", index));
  Begin(Result[index], {result1, result2, result3}, std::move(finished));
}

void ResultPlayBack::PlayBack(std::string_view name, int result1, int result2, int result3, Action finished) {
  EngineLog::Info("PlayBack by name start");
  // Empty slots are skipped and the first asset of that name wins. An unknown name is only logged,
  // and the finished callback is then not called, whereas a bad index throws.
  const auto found = std::ranges::find_if(Result, [&](const auto& asset) { return asset && asset->Name() == name; });
  if (found == Result.end()) {
    EngineLog::Error(Format("PlayBackByName Error:{0} ", name));
    return;
  }
  EngineLog::Info(Format("PlayBack by name find:{0}", found - Result.begin()));
  Begin(*found, {result1, result2, result3}, std::move(finished));
}

void ResultPlayBack::Begin(std::shared_ptr<DiceResultAsset> asset, const PerDie<int>& faces, Action finished) {
  if (!asset) throw ArgumentNullError("asset");
  // Both checks come before any change, so a bad argument leaves a running roll as it was.
  std::ranges::for_each(faces, RequireFace);
  Curr = std::move(asset);
  Curr->Readable();
  IsStartPlayBack = false;  // a malformed die must not leave a roll running that would end on the wrong faces
  SetResult(faces[0], faces[1], faces[2]);
  IsStartPlayBack = true;
  // Replaces the callback of a roll that was cut short, which is therefore never called.
  CB = std::move(finished);
  FrameCount = 0;
  CollisonFrameIndex = 0;
}

void ResultPlayBack::SetResult(int result1, int result2, int result3) {
  if (!Curr || Curr->OriginResult.size() < kDiceInSet) throw InvalidOperationError("there is no recorded result");
  const PerDie<int> wanted = {result1, result2, result3};
  for (int die = 0; die < kDiceInSet; ++die) {
    // The offset assumes that the icon of face n sits on anchor n - 1. Without this step, the
    // shift of an earlier roll would be added to the new one.
    RestoreIcons(die);
    OffsetResult(Dice[die], Curr->OriginResult[die], wanted[die]);
  }
}

void ResultPlayBack::RestoreIcons(int die) {
  // Nothing is remembered until a die is first offset, and until then its icons have not been
  // moved.
  if (!icons_by_face_[die]) return;
  for (int face = 0; face < kDieFaces; ++face) Seat((*icons_by_face_[die])[face], Dice[die], face);
}

void ResultPlayBack::OffsetResult(Handle<Transform> die, int origin, int target) {
  RequireFace(origin);
  RequireFace(target);
  if (origin == target) return;
  EngineLog::Info(Format("PlayBack OffsetResult:******************{0}:{1};{2}", target - origin, origin, target));

  const Icons icons = IconsByAnchor(die);
  const auto number = std::ranges::find(Dice, die) - Dice.begin();
  // Kept from the first offset only, while the icons are still at home. A die that is not in Dice
  // gets the number 3 and is not remembered.
  if (number < kDiceInSet && !icons_by_face_[number]) icons_by_face_[number] = icons;
  for (int anchor = 0; anchor < kDieFaces; ++anchor) {
    // For origin 2 and target 5, the icon of face 5 moves from anchor 4 to (4 + 2 - 5 + 6) % 6 =
    // 1, the anchor of face 2. Adding 6 keeps the sum from going negative, as with anchor 0,
    // origin 1 and target 6.
    Seat(icons[anchor], die, (anchor + origin - target + kDieFaces) % kDieFaces);
  }
}

void ResultPlayBack::OnPhysicsStep() {
  if (!IsStartPlayBack) return;
  if (!ApplySamples()) return Finish();
  // Raised before the collision check, so an entry of 12 sounds in the step that applies sample
  // 11, the twelfth.
  ++FrameCount;
  SoundCollision();
}

bool ResultPlayBack::ApplySamples() {
  if (!Curr) return false;
  Curr->Readable();
  const auto step = static_cast<size_t>(FrameCount);
  bool any_moved = false;
  for (int die = 0; die < kDiceInSet; ++die) {
    const auto& positions = *Curr->Poss[die];
    const auto& rotations = *Curr->Quaternions[die];
    if (step < positions.size()) Dice[die]->SetLocalPosition(positions[step]);
    if (step < rotations.size()) Dice[die]->SetLocalRotation(rotations[step]);
    // The longest track sets the length: with 120, 90 and 100 samples, the second die holds its
    // last pose from step 90, and step 120 gives false.
    any_moved |= step < std::max(positions.size(), rotations.size());
  }
  return any_moved;
}

// Here and in `Finish` the callback comes last, because it may start the next roll.
void ResultPlayBack::SoundCollision() {
  const auto next = static_cast<size_t>(CollisonFrameIndex);
  // Only the next entry is compared, so one that is repeated or out of order would hold back all
  // that follow it.
  if (next >= Curr->CollisionFrame.size() || Curr->CollisionFrame[next] != FrameCount) return;
  // The index moves on before the sound is called, and also when no sound is set.
  const Action& sound = CollisonFrameIndex++ < kCollisionsOfTheFirstKind ? AudioEffect1 : AudioEffect2;
  if (sound) sound();
}

void ResultPlayBack::Finish() {
  EngineLog::Info(Format("PlayBack Frame:{0}", FrameCount));
  IsStartPlayBack = false;
  if (CB) CB();
}

}  // namespace RQFrame
