/*
 * Registers the adapters, giving the three shared settings the names that templates use for each
 * kind, and defines how some of them reach their value. The base class computes the weight; the
 * code here supplies the camera access, the blending of rotations and the sampling of a clip.
 */
#include "widgets/adapters/ScreenAdapters.h"

#include "base/reflection/Register.h"
#include "engine/app/Screen.h"
#include "engine/graphics/drawing/Camera.h"

namespace RQFrame {
namespace {

// The fields are the same three in every adapter, and only their registered names differ, so the
// names come in as arguments.
template <class Adapter>
Registration RegisterSettings(const char* mini, const char* normal, const char* large) {
  return ClassBuilder<Adapter, ScreenAdapterBase>()
      .Field(mini, &Adapter::MiniValue)
      .Field(normal, &Adapter::NormalValue)
      .Field(large, &Adapter::LargeValue);
}

Vector4 ComponentsOf(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

}  // namespace

RQ_REGISTRATION = RegisterSettings<ScreenAdapterCameraSize>("size_4_3", "size_16_9", "size_2_1");
RQ_REGISTRATION = RegisterSettings<ScreenAdapterPositionFix>("position_4_3", "position_16_9", "position_2_1");
RQ_REGISTRATION = RegisterSettings<ScreenAdapterRotationFix>("rotation_4_3", "rotation_16_9", "rotation_2_1");
RQ_REGISTRATION = RegisterSettings<ScreenAdapterCustomVec2>("value_4_3", "value_16_9", "value_2_1");
RQ_REGISTRATION = RegisterSettings<ScreenAdapterCustomVec3>("value_4_3", "value_16_9", "value_2_1");
RQ_REGISTRATION = RegisterSettings<ScreenAdapterCustomVec4>("value_4_3", "value_16_9", "value_2_1");
RQ_CLASS(ScreenAdapterSpecial, Component)
    .Field("clip", &ScreenAdapterSpecial::clip)
    .Method("ApplyValue", &ScreenAdapterSpecial::ApplyValue);

// The camera must be on the same object; this holds for `SetValue` too.
float ScreenAdapterCameraSize::Value() const { return GetComponent<Camera>()->OrthographicSize; }

void ScreenAdapterCameraSize::SetValue(float size) { GetComponent<Camera>()->OrthographicSize = size; }

// `Quaternion::Lerp` would stop at the two ends, and an adapter that is not clamped goes beyond them.
Vector3 ScreenAdapterRotationFix::LerpValue(Vector3 min, Vector3 max, float t) const {
  const Vector4 from = ComponentsOf(Quaternion::Euler(min));
  const Vector4 to = ComponentsOf(Quaternion::Euler(max));
  // A quaternion and its negative are the same rotation. When the dot product is negative,
  // flipping `to` makes the blend take the shorter arc.
  const auto [x, y, z, w] = Vector4::LerpUnclamped(from, to * Sign(Vector4::Dot(from, to)), t);
  // A linear blend of two unit quaternions generally has another length, so it is normalised
  // before the angles are read.
  return Quaternion{x, y, z, w}.Normalized().EulerAngles();
}

void ScreenAdapterSpecial::ApplyValue() {
  // Height over width, the inverse of `ScreenAspect`: 1920x1080 samples the clip at 0.5625 and
  // 1024x768 at 0.75.
  if (IsAlive(clip)) clip->Sample(GetSceneObject(), Screen::Size().y / Screen::Size().x);
}

}  // namespace RQFrame
