#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/math/Ray.h"
#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace Engine {
class Camera;
}

namespace RQAction {
class CCBezierTo;
}

namespace RQFrame {

class DestroyListener;

/// Everyday operations on the scene graph. Main thread only.
struct SceneObjectUtils {
  /// True for null too.
  static bool IsDestroyed(const HandleBase& object) { return !object; }
  static bool IsDestroyed(const Value& value) { return value.IsNull() || value.IsDestroyed(); }

  /// A scene object itself, or a component's. Anything else is an `InvalidCastError`.
  static Handle<SceneObject> GetSceneObject(Handle<EngineObject> object);

  /// A descendant of that name, or at that "a/b" path below one; null when there is none. A direct child wins; after
  /// that, the whole subtree of an earlier child is searched before a later child.
  static Handle<Transform> FindChildByName(Handle<Transform> transform, std::string_view name);
  static Handle<SceneObject> FindChildByName(Handle<SceneObject> object, std::string_view name);
  static Handle<Transform> FindChildRecu(Handle<Transform> transform, std::string_view name) {
    return FindChildByName(transform, name);
  }
  /// That descendant's component of class `type`, or its scene object for null and for `SceneObject`.
  static Handle<EngineObject> FindChildObject(Handle<EngineObject> object, std::string_view name,
                                              const Type* type = nullptr);

  static void SetLayerWithChildren(Handle<SceneObject> object, int layer);
  /// Destroys every child at the end of the frame. Null is ignored.
  static void TrimChildObject(Handle<Transform> transform);
  static Handle<DestroyListener> getDestroyListener(Handle<SceneObject> object, bool addIfNotExist);

  /// Both work on the local position, rotation and scale.
  static void ResetTransform(Handle<Transform> transform);
  static void CopyTransform(Handle<Transform> target, Handle<Transform> source);
  /// Stretches the anchors over the parent, without offsets.
  static void FillRectLayout(Handle<RectTransform> transform);

  /// The world point that `perspective` shows where `orthographic` shows the point `local` of `source`. Its depth is
  /// that point's distance from `perspective`.
  static Vector3 convertCamera(Handle<Camera> perspective, Handle<Camera> orthographic, Handle<Transform> source,
                               Vector3 local);
  /// Places `measure` so that it looks through `lookCamera` as `simulated` does through `simulationCamera`.
  static void MeasureSimulatTransform(Handle<Camera> lookCamera, Handle<Camera> simulationCamera,
                                      Handle<Transform> simulated, Handle<Transform> measure);
  /// Two items: whether the point's ray hits the rectangle's plane, and the local `Vector2` at which it does.
  static ValueList ScreenPointToLocalPointInRectangle(Handle<RectTransform> transform, Vector2 screenPoint,
                                                      Handle<Camera> camera);
  /// The object of the first collider along the ray; null when there is none.
  static Handle<SceneObject> PhysicsRaycast(Ray ray, float maxDistance, int layerMask);

  /// The numbers are x and y of the two control points and of the end; fewer than six are an `OutOfRangeError`.
  /// Defined beside the action.
  static std::shared_ptr<RQAction::CCBezierTo> createCCBezierTo(float duration, std::span<const float> numbers);
};

}  // namespace RQFrame
