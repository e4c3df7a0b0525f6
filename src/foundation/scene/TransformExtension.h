#pragma once

#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {

/// Shorthands on transforms. Main thread only.
class TransformExtension {
 public:
  /// Makes the rectangle fill its parent exactly, at scale 1. A root is left alone; null is an `ArgumentNullError`.
  static void AnchorToCorners(Handle<RectTransform> transform);

  static float GetLocalPositionX(Handle<Transform> transform) { return transform->LocalPosition().x; }
  static float GetLocalPositionY(Handle<Transform> transform) { return transform->LocalPosition().y; }
  static float GetLocalPositionZ(Handle<Transform> transform) { return transform->LocalPosition().z; }

  static void SetLocalPosition(Handle<Transform> transform, float x, float y, float z);
  static void SetLocalPositionX(Handle<Transform> transform, float value) { Set(transform, &Vector3::x, value); }
  static void SetLocalPositionY(Handle<Transform> transform, float value) { Set(transform, &Vector3::y, value); }
  static void SetLocalPositionZ(Handle<Transform> transform, float value) { Set(transform, &Vector3::z, value); }

  static void SetLocalPositionOffsetX(Handle<Transform> transform, float by) { Shift(transform, &Vector3::x, by); }
  static void SetLocalPositionOffsetY(Handle<Transform> transform, float by) { Shift(transform, &Vector3::y, by); }
  static void SetLocalPositionOffsetZ(Handle<Transform> transform, float by) { Shift(transform, &Vector3::z, by); }

  template <class T>
  static Handle<T> GetOrAddComponent(Handle<Transform> transform) {
    return SceneObjectExtension::GetOrAddComponent<T>(transform->GetSceneObject());
  }

  /// The last position that one of the setters wrote.
  static inline Vector3 cacheVector;

 private:
  using Axis = float Vector3::*;

  static void Set(Handle<Transform> transform, Axis axis, float value);
  static void Shift(Handle<Transform> transform, Axis axis, float offset);
};

}  // namespace RQFrame
