/*
 * Maintains the links between a node and its parent or scene, together with its placement. Local
 * position, rotation and scale are the state; the world matrix is cached and worked out again on
 * the first read after a move. A move flags the node and its descendants, and reading a matrix
 * first brings the parent's up to date. `SetParent` relinks the node, renews its rectangle and
 * placement, and runs the hooks once everything is in place.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstddef>

#include "base/Prefetch.h"
#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/scene/MoveCount.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

uint64_t move_count = 0;

/// The scale that is left of a matrix once its rotation is taken out.
Vector3 ScaleOf(const Matrix4x4& matrix, Quaternion rotation) {
  // A column is the rotated axis times its scale. With a scale of (2, 3, 4) and a quarter turn
  // about z, the first column is (0, 2, 0); undone it is (2, 0, 0), and entry 0 gives 2.
  const Quaternion undo = Quaternion::Inverse(rotation);
  Vector3 scale;
  for (int axis = 0; axis < 3; ++axis) scale[axis] = (undo * matrix.columns[axis].XYZ())[axis];
  return scale;
}

}  // namespace

RQ_CLASS(Transform, Component)
    .Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
    .Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
    .Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale)
    .Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
    .Transient()
    .Property("Position", &Transform::Position, &Transform::SetPosition)
    .Transient()
    .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
    .Transient()
    .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
    .Transient()
    .Property("WorldScale", &Transform::WorldScale)
    .Property("Parent", &Transform::Parent)
    .Property("ChildCount", &Transform::ChildCount);

RectTransform& Transform::AsRect() { return static_cast<RectTransform&>(*this); }

void Transform::DestroyNow() { EngineLog::Error("The transform of " + Name() + " cannot be destroyed by itself"); }

Handle<Transform> Transform::Root() const { return parent_ ? parent_->Root() : GetTransform(); }

bool Transform::IsChildOf(Handle<Transform> ancestor) const {
  return ancestor == this || (parent_ && parent_->IsChildOf(ancestor));
}

void Transform::SetParent(Handle<Transform> parent, Placement placement) {
  if (!parent) parent = nullptr;
  const auto object = Shared(&*owner_);
  if (parent == parent_ || object->IsBeingDestroyed()) return;
  if (parent && parent->IsChildOf(this)) throw ArgumentError(Name() + " cannot become a child of itself");

  // Read before the link is cut, since both values depend on the old parent. `LocalToWorld` also
  // clears `has_moved_`, so that `MarkMoved` below reaches the children.
  const Matrix4x4 local_to_world = LocalToWorld();
  const Quaternion rotation = Rotation();
  const Handle<Transform> old_parent = parent_;
  const auto old_scene = object->GetScene();

  LeaveParent();
  parent_ = parent;
  // A child taken out of a detached tree goes to the active scene. `Siblings` picks the list from
  // `parent_` and `scene_`, so both are set before the `push_back`.
  if (!parent) object->scene_ = old_scene ? old_scene : Scene::Active();
  Siblings()->push_back(object);
  MarkMoved();

  std::vector<Handle<SceneObject>> resized;
  // Solving moves the node by its anchors, so the world placement is restored after it.
  if (is_rect_) AsRect().Solve(resized);
  if (placement == Placement::KeepWorld) TakeWorldPlacement(local_to_world.columns[3].XYZ(), rotation, local_to_world);

  const bool was_active = object->ActiveInHierarchy();
  object->RefreshActivity();
  // An object that first becomes active here gets its activation hooks but not the one for a
  // changed parent.
  if (was_active) {
    NotifyParentChanged();
    RectTransform::NotifyResized(resized);
  }
  for (const auto& changed : {old_parent, parent}) {
    if (changed) changed->owner_->NotifyComponents(&Component::OnChildrenChanged);
  }
}

void Transform::TakeWorldPlacement(Vector3 position, Quaternion rotation, const Matrix4x4& local_to_world) {
  SetPosition(position);
  SetRotation(rotation);
  // After the rotation, because the new `local_rotation_` is taken out here. Under a parent scaled
  // by 2, a world scale of 1 gives 0.5.
  SetLocalScale(ScaleOf(parent_ ? parent_->WorldToLocal() * local_to_world : local_to_world, local_rotation_));
}

void Transform::NotifyParentChanged() {
  owner_->NotifyComponents(&Component::OnParentChanged);
  for (const auto& child : Children()) {
    if (child) child->NotifyParentChanged();
  }
}

std::vector<std::shared_ptr<SceneObject>>* Transform::Siblings() const {
  if (Transform* parent = parent_.Peek()) return &parent->children_;
  const auto scene = owner_->scene_.lock();
  return scene ? &scene->roots_ : nullptr;
}

// The erased pointer may be the last owner, so the caller has to hold the object. The cached
// matrix is not flagged; `SetParent` does that itself.
void Transform::LeaveParent() {
  if (auto* siblings = Siblings()) siblings->erase(siblings->begin() + SiblingIndex());
  parent_ = nullptr;
  owner_->scene_.reset();
}

Handle<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw OutOfRangeError(Name() + " has no child " + std::to_string(index));
  return children_[index]->GetTransform();
}

std::vector<Handle<Transform>> Transform::Children() const {
  std::vector<Handle<Transform>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child->GetTransform());
  return children;
}

Handle<Transform> Transform::Find(std::string_view path) const {
  const std::string_view head = path.substr(0, path.find('/'));
  for (const auto& child : children_) {
    if (child->Name() != head) continue;
    // Where the rest of the path fails below one child, the next child of the same name is tried.
    const auto found = head == path ? child->GetTransform() : child->GetTransform()->Find(path.substr(head.size() + 1));
    if (found) return found;
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  const auto* siblings = Siblings();
  if (!siblings) return 0;
  // From the back, where a new object lies when it is moved or destroyed.
  const auto found = std::find_if(siblings->rbegin(), siblings->rend(),
                                  [owner = owner_.Peek()](const auto& sibling) { return sibling.get() == owner; });
  return static_cast<int>(siblings->rend() - found) - 1;
}

void Transform::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings) return;
  const auto from = siblings->begin() + SiblingIndex();
  const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  if (from == to) return;
  // In A B C D, moving index 0 to 2 gives B C A D, and 3 to 1 gives A D B C; the others keep their
  // order.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  if (parent_) parent_->owner_->NotifyComponents(&Component::OnChildrenChanged);
}

void Transform::SetLocalPosition(Vector3 position) {
  // The anchored position has to follow x and y, or the next solve would put the node back. The
  // anchors have no part in z.
  if (position.XY() != local_position_.XY() && is_rect_) AsRect().FollowLocalPosition(position.XY());
  MoveTo(position);
}

void Transform::MoveTo(Vector3 local_position) {
  if (std::exchange(local_position_, local_position) != local_position) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // A rotation that is of unit length already is kept bit for bit, so that it reads back as it was written.
  if (!(std::abs(Quaternion::Dot(rotation, rotation) - 1.0f) < 1e-5f)) rotation = rotation.Normalized();
  if (std::exchange(local_rotation_, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(local_scale_, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * local_rotation_ : local_rotation_; }

void Transform::SetRotation(Quaternion rotation) {
  // With the parent at 30 degrees and 90 wanted about the same axis, the local turn is 60.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const { return ScaleOf(LocalToWorld(), Rotation()); }

void Transform::LookAt(Vector3 point, Vector3 up) {
  // At the point itself there is no direction to look in, so the rotation stays.
  if (point != Position()) SetRotation(Quaternion::LookRotation(point - Position(), up));
}

const Matrix4x4& Transform::LocalToWorld() const {
  if (std::exchange(has_moved_, false)) {
    const Matrix4x4 local = Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
    local_to_world_ = parent_ ? parent_->LocalToWorld() * local : local;
    // Counts recomputations, not moves: three moves between two reads raise it by 1.
    ++placement_version_;
  }
  return local_to_world_;
}

uint32_t Transform::PlacementVersion() const {
  LocalToWorld();
  return placement_version_;
}

void Transform::MarkMoved() {
  // A flagged node has only flagged descendants, because working out a child's matrix settles its
  // parent first. So the descent can stop here.
  if (std::exchange(has_moved_, true)) return;
  ++move_count;
  for (const auto& child : children_) child->GetTransform()->MarkMoved();
}

void Transform::PrefetchPlacement(const Transform* transform) {
  // By offsets, since the object may have gone: none of its members may be reached.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
  constexpr size_t kStart = offsetof(Transform, local_position_);
  // The prefetched span runs from `local_position_` through `is_rect_`, so it covers just the
  // members declared between them.
  constexpr size_t kEnd = offsetof(Transform, is_rect_) + sizeof(is_rect_);
#pragma clang diagnostic pop
  Prefetch(transform, kStart, kEnd - kStart);
}

uint64_t MoveCount() { return move_count; }

}  // namespace Engine
