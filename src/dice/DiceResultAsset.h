#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Quaternion.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

inline constexpr int kDiceInSet = 3;
inline constexpr int kDieFaces = 6;

/// One `T` for each die of a set.
template <class T>
using PerDie = std::array<T, kDiceInSet>;

/// A recorded roll of three dice: a local position and rotation for each physics step in which a die moved.
class DiceResultAsset final : public DataAsset {
 public:
  std::vector<Vector3> Poss1, Poss2, Poss3;
  std::vector<Quaternion> Quaternions1, Quaternions2, Quaternions3;
  /// The steps at which a collision is heard, ascending.
  std::vector<int> CollisionFrame;
  /// The face, from 1 to 6, that each die ends on.
  std::vector<int> OriginResult;
  std::string _name;

  /// The tracks by die, after `Readable`.
  PerDie<const std::vector<Vector3>*> Poss{};
  PerDie<const std::vector<Quaternion>*> Quaternions{};

  /// Appends the tracks and collisions to those that the asset has.
  void SetData(const PerDie<std::vector<Vector3>>& positions, const PerDie<std::vector<Quaternion>>& rotations,
               const std::vector<int>& collision_frames, const PerDie<int>& result, std::string name);

  void Readable();
};

}  // namespace RQFrame
