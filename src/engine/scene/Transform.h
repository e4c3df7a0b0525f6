#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What stays the same when a node gets another parent.
enum class Placement { KeepWorld, KeepLocal };

/// A scene object's place: its node in the hierarchy, and its position, rotation and scale. Every scene object has
/// exactly one, for life. Main thread only.
class Transform : public Component {
 public:
  // The hierarchy.

  /// Null for a root.
  Handle<Transform> Parent() const { return parent_; }
  Handle<Transform> Root() const;
  /// Makes the node the last child of `parent`, or a root for a null or destroyed one. `ArgumentError` when `parent` is
  /// the node itself or lies below it.
  void SetParent(Handle<Transform> parent, Placement placement = Placement::KeepWorld);
  /// True for the node itself too.
  bool IsChildOf(Handle<Transform> ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// `OutOfRangeError` for a bad index.
  Handle<Transform> GetChild(int index) const;
  /// A copy of the list, safe to walk while the hierarchy changes.
  std::vector<Handle<Transform>> Children() const;
  /// The list itself, for a walk that changes nothing.
  const std::vector<std::shared_ptr<SceneObject>>& ChildObjects() const { return children_; }
  /// The first child of that name, active or not; "a/b" goes down one level for each name.
  Handle<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// An index outside the list means its nearer end.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  // Placement in the parent.

  Vector3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vector3 scale);

  // Placement in the world.

  Vector3 Position() const { return LocalToWorld().columns[3].XYZ(); }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// The scale in the world, as far as three numbers can tell it.
  Vector3 WorldScale() const;

  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

  /// Turns +z towards a point of the world.
  void LookAt(Vector3 point, Vector3 up = Vector3::Up());
  /// Turns about the node's own axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(local_rotation_ * Quaternion::Euler(degrees)); }

  const Matrix4x4& LocalToWorld() const;
  Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

  /// Differs from its last reading whenever the node may have moved in the world since.
  uint32_t PlacementVersion() const;

  bool IsRect() const { return is_rect_; }

  /// Asks for the memory that the local getters and setters read, without reading it: `transform` may have gone, or
  /// be null. A pass over many nodes calls it some nodes ahead.
  static void PrefetchPlacement(const Transform* transform);

  /// A transform goes only with its scene object: this writes an error line.
  void DestroyNow() override;

 private:
  friend class RectTransform;
  friend class Scene;
  friend class SceneObject;

  Transform() = default;

  RectTransform& AsRect();
  /// The list that owns the scene object: the parent's children or the scene's roots; null for a detached root.
  std::vector<std::shared_ptr<SceneObject>>* Siblings() const;
  void LeaveParent();
  void TakeWorldPlacement(Vector3 position, Quaternion rotation, const Matrix4x4& local_to_world);
  void NotifyParentChanged();
  void MoveTo(Vector3 local_position);
  void MarkMoved();

  Handle<Transform> parent_;
  std::vector<std::shared_ptr<SceneObject>> children_;
  // From here to `is_rect_`, what the local setters read.
  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::One();
  mutable bool has_moved_ = true;  // and then so have all the descendants
  bool is_rect_ = false;
  mutable uint32_t placement_version_ = 0;
  mutable Matrix4x4 local_to_world_;
};

}  // namespace Engine
