#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// One number of one component over time.
struct AnimationTrack {
  /// The node below the animated object; empty for the object itself.
  std::string Path;
  /// A component's full class name; "Engine." may be left out.
  std::string Class;
  /// A registered float or boolean, or a float inside a record: "Alpha", "Enabled", "LocalScale.x".
  std::string Property;
  AnimationCurve Curve;
};

/// Curves that drive registered properties of an object and of the nodes below it.
class AnimationClip final : public Asset {
 public:
  std::vector<AnimationTrack> Tracks;
  bool Loop = false;

  /// The time of the last key, in seconds.
  float Length() const;

  /// Puts `object` in the pose of that time. A track whose node, component or property is missing is passed over.
  void Sample(Handle<SceneObject> object, float time) const;
};

}  // namespace Engine
