#include "foundation/scene/TransformExtension.h"

#include "foundation/scene/SceneObjectUtils.h"

namespace RQFrame {

void TransformExtension::AnchorToCorners(Handle<RectTransform> transform) {
  if (!transform) throw ArgumentNullError("transform");
  if (!transform->Parent()) return;
  transform->SetLocalScale(Vector3::One());
  transform->SetLocalPosition({});
  SceneObjectUtils::FillRectLayout(transform);
}

void TransformExtension::SetLocalPosition(Handle<Transform> transform, float x, float y, float z) {
  cacheVector = {x, y, z};
  transform->SetLocalPosition(cacheVector);
}

void TransformExtension::Set(Handle<Transform> transform, Axis axis, float value) {
  cacheVector = transform->LocalPosition();
  cacheVector.*axis = value;
  transform->SetLocalPosition(cacheVector);
}

void TransformExtension::Shift(Handle<Transform> transform, Axis axis, float offset) {
  Set(transform, axis, transform->LocalPosition().*axis + offset);
}

}  // namespace RQFrame
