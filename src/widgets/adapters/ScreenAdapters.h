#pragma once

#include "engine/animation/AnimationClip.h"
#include "widgets/adapters/ScreenAdapterBase.h"

namespace RQFrame {

/// Adapts the orthographic size of the camera on its object. Templates call the settings `size_4_3`, `size_16_9` and
/// `size_2_1`.
class ScreenAdapterCameraSize : public TypedScreenAdapter<float> {
 public:
  float Value() const override;
  void SetValue(float size) override;
};

/// Adapts its object's local position: `position_4_3`, `position_16_9` and `position_2_1`.
class ScreenAdapterPositionFix : public TypedScreenAdapter<Vector3> {
 public:
  Vector3 Value() const override { return GetTransform()->LocalPosition(); }
  void SetValue(Vector3 position) override { GetTransform()->SetLocalPosition(position); }
};

/// Adapts its object's local Euler angles: `rotation_4_3`, `rotation_16_9` and `rotation_2_1`.
class ScreenAdapterRotationFix : public TypedScreenAdapter<Vector3> {
 public:
  Vector3 Value() const override { return GetTransform()->LocalEulerAngles(); }
  void SetValue(Vector3 degrees) override { GetTransform()->SetLocalEulerAngles(degrees); }
  /// Turns the short way round. Each angle of the result is in [0, 360).
  Vector3 LerpValue(Vector3 min, Vector3 max, float t) const override;
};

/// Adapts any vector that code reaches through two callbacks: `value_4_3`, `value_16_9` and `value_2_1`.
template <class Vector>
class CustomScreenAdapter : public TypedScreenAdapter<Vector> {
 public:
  void SetCustomGetter(Delegate<Vector()> getter) { getter_ = std::move(getter); }
  void SetCustomSetter(Delegate<void(Vector)> setter) { setter_ = std::move(setter); }

  /// Zero without a getter.
  Vector Value() const override { return getter_ ? getter_() : Vector(); }
  void SetValue(Vector value) override {
    if (setter_) setter_(value);
  }

 private:
  Delegate<Vector()> getter_;
  Delegate<void(Vector)> setter_;
};

class ScreenAdapterCustomVec2 : public CustomScreenAdapter<Vector2> {};
class ScreenAdapterCustomVec3 : public CustomScreenAdapter<Vector3> {};
class ScreenAdapterCustomVec4 : public CustomScreenAdapter<Vector4> {};

/// Adapts whatever a clip can animate: in its first frame it poses its object at the time height / width.
class ScreenAdapterSpecial : public Component {
 public:
  std::shared_ptr<AnimationClip> clip;

  void ApplyValue();

 protected:
  void OnStarted() override { ApplyValue(); }
};

}  // namespace RQFrame
