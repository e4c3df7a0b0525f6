/*
 * Describes the skeleton types to reflection and answers lookups by name. Bones, sprites and
 * animations refer to each other by name only, so the links are resolved when asked for. Searches
 * run from the front of the lists, and the first match wins where a name occurs twice.
 */
#include "engine/ui/skeleton/SkeletonData.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_ENUM(BoneChannel, X, Y, Rotation, Scale, Alpha);

RQ_CLASS(BonePose)
    .Field("Position", &BonePose::Position)
    .Field("Rotation", &BonePose::Rotation)
    .Field("Scale", &BonePose::Scale)
    .Field("Alpha", &BonePose::Alpha);
RQ_CLASS(Bone)
    .Field("Name", &Bone::Name)
    .Field("Parent", &Bone::Parent)
    .Field("Sprite", &Bone::Sprite)
    .Field("Pose", &Bone::Pose);
RQ_CLASS(BoneCurve)
    .Field("Bone", &BoneCurve::Bone)
    .Field("Channel", &BoneCurve::Channel)
    .Field("Curve", &BoneCurve::Curve);
RQ_CLASS(SkeletonAnimation).Field("Name", &SkeletonAnimation::Name).Field("Curves", &SkeletonAnimation::Curves);
RQ_CLASS(SkeletonData, Asset)
    .Field("Atlases", &SkeletonData::Atlases)
    .Field("Bones", &SkeletonData::Bones)
    .Field("Animations", &SkeletonData::Animations);

// Looks only at the last key of a curve, so keys must be in ascending order of time. Curves that
// end at 0.5 and 1.2 give 1.2; without any keys the length is 0.
float SkeletonAnimation::Length() const {
  float length = 0.0f;
  for (const BoneCurve& curve : Curves) {
    if (!curve.Curve.keys.empty()) length = std::max(length, curve.Curve.keys.back().time);
  }
  return length;
}

std::shared_ptr<Sprite> SkeletonData::FindSprite(std::string_view name) const {
  for (const auto& atlas : Atlases) {
    // Atlases that are gone are passed over, and an earlier atlas hides a sprite of the same name
    // in a later one.
    if (auto sprite = IsAlive(atlas) ? atlas->GetSprite(name) : nullptr) return sprite;
  }
  return nullptr;
}

// The index also fits the pose list of SkeletonGraphic, which is built in the order of Bones.
int SkeletonData::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(Bones, name, &Bone::Name);
  return found == Bones.end() ? -1 : static_cast<int>(found - Bones.begin());
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(Animations, name, &SkeletonAnimation::Name);
  // The pointer leads into the Animations vector, so it must not be kept across a change to that
  // vector.
  return found == Animations.end() ? nullptr : &*found;
}

}  // namespace Engine
