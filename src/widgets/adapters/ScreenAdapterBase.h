#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The screen's width over its height.
float ScreenAspect();

/// Fits one value of a scene to the shape of the screen, in its first frame. The value is authored for 4:3, 16:9 and
/// 2:1, and is linear in the aspect ratio between them.
class ScreenAdapterBase : public Component {
 public:
  static constexpr float ratio_4_3 = 1.3333334f;
  static constexpr float ratio_16_9 = 1.7777778f;
  static constexpr float ratio_2_1 = 2.0f;

  /// Screens wider than 16:9 go towards the 2:1 setting.
  bool adapter2_1 = false;
  /// Otherwise the value carries on beyond the outermost settings.
  bool clamped = true;
  /// The editor's preview has taken the settings from the live value.
  bool inited = false;

  /// Adapts to the screen as it is now.
  void ApplyPosition();
  /// Where `v` lies between the two; within 0..1 if `clamped`.
  float floatValueRatio(float min, float max, float v) const;

  /// From the 16:9 setting at 0 to the 2:1 setting at 1.
  virtual void ApplyLargeValue(float t) = 0;
  /// From the 4:3 setting at 0 to the 16:9 setting at 1.
  virtual void ApplyMiniValue(float t) = 0;
  /// Makes all three settings equal to the live value.
  virtual void SetValueByDefault() = 0;

 protected:
  void OnStarted() override { ApplyPosition(); }
};

/// An adapter for a value of type `T`. A subclass says where the value lives.
template <class T>
class TypedScreenAdapter : public ScreenAdapterBase {
 public:
  /// The settings for 4:3, 16:9 and 2:1.
  T MiniValue{};
  T NormalValue{};
  T LargeValue{};

  /// The live value in the scene.
  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;
  virtual T LerpValue(T min, T max, float t) const { return min + (max - min) * t; }

  void ApplyLargeValue(float t) override { SetValue(LerpValue(NormalValue, LargeValue, t)); }
  void ApplyMiniValue(float t) override { SetValue(LerpValue(MiniValue, NormalValue, t)); }
  void SetValueByDefault() override { NormalValue = LargeValue = MiniValue = Value(); }
};

}  // namespace RQFrame
