/*
 * Plays animations on numbered tracks and builds the skeleton's mesh from the resulting poses.
 * OnFrame advances the track times and marks the vertices dirty; FillMesh then takes the poses
 * from CurrentPoses, chains them into matrices from parent to child and adds a quad for a bone
 * with a sprite. Tracks hold animation names, not pointers, so a track whose name is unknown to
 * the present data simply has no effect.
 */
#include "engine/ui/skeleton/SkeletonGraphic.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace Engine {
namespace {

// Gives a reference into the pose, so that the caller can write a curve's value straight into the
// right number.
float& ChannelOf(BonePose& pose, BoneChannel channel) {
  switch (channel) {
    case BoneChannel::X:
      return pose.Position.x;
    case BoneChannel::Y:
      return pose.Position.y;
    case BoneChannel::Rotation:
      return pose.Rotation;
    case BoneChannel::Scale:
      return pose.Scale;
    default:
      return pose.Alpha;
  }
}

Matrix4x4 PlacementOf(const BonePose& pose) {
  return Matrix4x4::TRS(Vector3::FromXY(pose.Position), Quaternion::Euler({0.0f, 0.0f, pose.Rotation}),
                        {pose.Scale, pose.Scale, 1.0f});
}

void AddSprite(VertexSet& mesh, const Sprite& sprite, const Matrix4x4& placement, Color color) {
  const Vector2 size = sprite.Area().Size();
  // Puts the pivot at the origin, so that the placement turns and scales the sprite around it. A
  // size of 100 by 40 with a pivot of (0.5, 0.5) starts at (-50, -20).
  const Vector2 corner = -Vector2::Scale(size, sprite.Pivot());
  mesh.AddQuad({corner.x, corner.y, size.x, size.y}, Color32::From(color), sprite.OuterUv());
  // Only the four vertices of the quad just added are moved; those before them already have their
  // places.
  for (Vertex& vertex : mesh.Vertices().last(4)) vertex.Position = placement.MultiplyPoint(vertex.Position);
}

}  // namespace

RQ_CLASS(SkeletonGraphic, Graphic)
    .Property("SkeletonData", &SkeletonGraphic::GetSkeletonData, &SkeletonGraphic::SetSkeletonData);

void SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
  if (!FindAnimation(name)) throw ArgumentError("The skeleton has no animation \"" + name + "\".");
  // Replaces the whole track, which sets its time back to 0 even if the same animation was
  // playing.
  tracks_[track] = {name, loop};
  if (IsActiveAndEnabled()) SetVerticesDirty();
}

std::string SkeletonGraphic::AnimationOn(int track) const {
  return tracks_.contains(track) ? tracks_.at(track).Animation : "";
}

std::shared_ptr<Texture> SkeletonGraphic::MainTexture() const {
  if (!IsAlive(data_)) return nullptr;
  for (const Bone& bone : data_->Bones) {
    // The first sprite found decides for the whole mesh, which relies on the rule that all sprites
    // in use share a texture.
    if (const auto sprite = data_->FindSprite(bone.Sprite)) return sprite->Texture();
  }
  return nullptr;
}

void SkeletonGraphic::OnFrame() {
  for (auto& [number, track] : tracks_) {
    const SkeletonAnimation* animation = FindAnimation(track.Animation);
    const float length = animation ? animation->Length() : 0.0f;
    // Ended tracks stop here and no longer cause the mesh to be rebuilt. The test also stops
    // unknown and empty animations, whose length is 0, before the division by the length below.
    if (track.Time >= length) continue;
    track.Time += Time::Delta();
    // Keeps what runs over the end, so the loop stays in time: at a length of 2, a time of 2.2
    // becomes 0.2.
    if (track.Loop) track.Time = std::fmod(track.Time, length);
    SetVerticesDirty();
  }
}

void SkeletonGraphic::FillMesh(VertexSet& mesh) {
  if (!IsAlive(data_)) return;
  std::vector<Matrix4x4> placements;
  for (const BonePose& pose : CurrentPoses()) {
    // One matrix is added per turn, so the number of matrices so far is the index of the present
    // bone.
    const Bone& bone = data_->Bones[placements.size()];
    const int parent = data_->FindBone(bone.Parent);
    // Only bones before this one have a matrix yet. A bone that names itself or a later one as its
    // parent is placed like a root.
    const bool has_parent = parent >= 0 && parent < std::ssize(placements);
    // The parent's matrix stands on the left, so the pose is read in the parent's space: under a
    // parent of scale 2, a bone at x = 10 lies 20 away.
    placements.push_back(has_parent ? placements[parent] * PlacementOf(pose) : PlacementOf(pose));

    Color color = GetColor();
    color.a *= pose.Alpha;
    if (const auto sprite = data_->FindSprite(bone.Sprite)) AddSprite(mesh, *sprite, placements.back(), color);
  }
}

const SkeletonAnimation* SkeletonGraphic::FindAnimation(std::string_view name) const {
  return IsAlive(data_) ? data_->FindAnimation(name) : nullptr;
}

std::vector<BonePose> SkeletonGraphic::CurrentPoses() const {
  std::vector<BonePose> poses;
  for (const Bone& bone : data_->Bones) poses.push_back(bone.Pose);
  // The map runs through the tracks in ascending order, so a higher track overwrites what a lower
  // one set. Numbers that no curve touches keep the bone's own pose.
  for (const auto& [number, track] : tracks_) {
    const SkeletonAnimation* animation = FindAnimation(track.Animation);
    if (!animation) continue;
    for (const BoneCurve& curve : animation->Curves) {
      const int bone = data_->FindBone(curve.Bone);
      // The curve's value replaces the number in the pose and is not added to it. Curves for
      // unknown bones are passed over.
      if (bone >= 0) ChannelOf(poses[bone], curve.Channel) = curve.Curve.Evaluate(track.Time);
    }
  }
  return poses;
}

}  // namespace Engine
