#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/textures/SpriteAtlas.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {

/// Where a bone lies in its parent. `Alpha` fades the bone's own sprite only.
struct BonePose {
  Vector2 Position;
  /// Degrees, counter-clockwise.
  float Rotation = 0.0f;
  float Scale = 1.0f;
  float Alpha = 1.0f;
};

struct Bone {
  std::string Name;
  /// An earlier bone; empty for a root.
  std::string Parent;
  /// A sprite of the atlases, with its pivot on the bone and a unit for each pixel; empty for none.
  std::string Sprite;
  BonePose Pose;
};

enum class BoneChannel { X, Y, Rotation, Scale, Alpha };

/// One number of one bone's pose over time.
struct BoneCurve {
  std::string Bone;
  BoneChannel Channel = BoneChannel::Rotation;
  AnimationCurve Curve;
};

struct SkeletonAnimation {
  std::string Name;
  std::vector<BoneCurve> Curves;

  /// The time of the last key, in seconds.
  float Length() const;
};

/// A figure of rigid sprites on a tree of bones, and its animations. The bones are drawn in their order.
class SkeletonData final : public Asset {
 public:
  /// The sprites in use must lie on one texture.
  std::vector<std::shared_ptr<SpriteAtlas>> Atlases;
  std::vector<Bone> Bones;
  std::vector<SkeletonAnimation> Animations;

  // Each gives null, or -1, for an unknown name.

  std::shared_ptr<Sprite> FindSprite(std::string_view name) const;
  int FindBone(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
};

}  // namespace Engine
