#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Marks the collider on its object as one that a `Container3D` measures.
class Container3DCollider : public Component {
 public:
  Handle<Collider> GetCollider() const { return GetComponent<Collider>(); }
};

/// Fits 3D models into its object's rectangle: it stretches them to the rectangle's width and height, and centres them
/// on its pivot. From its first frame on it fits them again whenever the rectangle changes. The rectangle must not be
/// rotated in the world.
class Container3D : public Component {
 public:
  /// Whose boxes are measured.
  enum class AlignMode { ByRenderer, ByCollider, ByContainer3DCollider };

  /// Models and rectangles that are narrower or lower than this are not fitted.
  static constexpr float ModelEpsilon = 0.00001f;
  static constexpr float UIEpsilon = 0.001f;

  /// A bit for each layer that is measured.
  int layerMask = -1;
  AlignMode alignMode = AlignMode::ByRenderer;
  /// The scale in depth follows that of the width at 0, and that of the height at 1.
  float ZMatch = 0.5f;
  /// These push the models back: by a fraction of their own depth, and by world units.
  float ZOffsetRatio = 0.0f;
  float ZOffsetValue = 0.0f;

  /// Puts a model at the container node's origin, at scale 1, and fits everything there.
  void AddObject(Handle<Transform> obj);
  /// Destroys the added models, but for those that have been given another parent since.
  void ClearObjects();
  void UpdateContainer();

  /// The child "container", which holds the models and is scaled and moved for them. It is made when it is missing.
  Handle<Transform> container();
  Handle<SceneObject> GetMeauseRoot() { return container()->GetSceneObject(); }
  Handle<RectTransform> rectLayout() const { return GetRectTransform(); }

  bool checkMask(int layer) const { return (static_cast<uint32_t>(layerMask) >> (layer & 31)) & 1; }
  /// Replaces `result` by the world boxes of the active parts that count.
  void GetBounds(std::vector<Bounds>& result);
  /// The least box around them all; for none, an empty one at the origin.
  static Bounds calcuBounds(const std::vector<Bounds>& boxes);

 protected:
  void OnAttached() override { GetSceneObject()->AddComponent<RectTransform>(); }
  void OnStarted() override { has_started_ = true; }
  void OnRectChanged() override;

 private:
  Bounds Measure();
  void Stretch(Vector2 model_size, Vector2 room);
  void Centre(const Bounds& models);

  Handle<Transform> container_;
  std::vector<Handle<Transform>> contents_;
  std::vector<Bounds> boxes_;
  bool has_started_ = false;
};

}  // namespace RQFrame
