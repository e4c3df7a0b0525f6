/*
 * Stores a roll as separate fields for each die, so that they can be registered by name, and
 * offers them by die index through pointers. SetData fills the fields from a recorder's tape;
 * Readable must run before Poss or Quaternions is used.
 */
#include "dice/DiceResultAsset.h"

#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  // The two vectors must be different ones, as a vector cannot insert a range of its own elements.
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

RQ_CLASS(DiceResultAsset, DataAsset)
    .Field("Poss1", &DiceResultAsset::Poss1)
    .Field("Poss2", &DiceResultAsset::Poss2)
    .Field("Poss3", &DiceResultAsset::Poss3)
    .Field("Quaternions1", &DiceResultAsset::Quaternions1)
    .Field("Quaternions2", &DiceResultAsset::Quaternions2)
    .Field("Quaternions3", &DiceResultAsset::Quaternions3)
    .Field("CollisionFrame", &DiceResultAsset::CollisionFrame)
    .Field("OriginResult", &DiceResultAsset::OriginResult)
    .Field("_name", &DiceResultAsset::_name);

void DiceResultAsset::SetData(const PerDie<std::vector<Vector3>>& positions,
                              const PerDie<std::vector<Quaternion>>& rotations,
                              const std::vector<int>& collision_frames, const PerDie<int>& result, std::string name) {
  // The result and name are replaced while the tracks grow: calls with 100 and then 80 samples
  // leave 180, with the second call's faces.
  OriginResult.assign(result.begin(), result.end());
  _name = std::move(name);
  Append(Poss1, positions[0]);
  Append(Poss2, positions[1]);
  Append(Poss3, positions[2]);
  Append(Quaternions1, rotations[0]);
  Append(Quaternions2, rotations[1]);
  Append(Quaternions3, rotations[2]);
  Append(CollisionFrame, collision_frames);
}

void DiceResultAsset::Readable() {
  // These point at the vectors themselves, so they stay valid when samples are appended, but a
  // copied asset needs its own call.
  Poss = {&Poss1, &Poss2, &Poss3};
  Quaternions = {&Quaternions1, &Quaternions2, &Quaternions3};
}

}  // namespace RQFrame
