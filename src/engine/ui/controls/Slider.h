#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// Shows a number within a range by a fill and a knob, and lets a press or a drag set it. When it is not interactable
/// it is a progress bar.
class Slider : public Selectable, public IDragHandler {
 public:
  /// Raised for each change, by the user or by code.
  Multicast<void(float)> ValueChanged;

  /// Always within the range. NaN counts as the minimum.
  float GetValue() const;
  void SetValue(float value);
  /// The value in 0..1.
  float NormalizedValue() const { return InverseLerp(min_, max_, GetValue()); }

  float MinValue() const { return min_; }
  void SetMinValue(float min) { ChangeValue(min_, min); }
  float MaxValue() const { return max_; }
  void SetMaxValue(float max) { ChangeValue(max_, max); }
  bool WholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool whole) { ChangeValue(whole_numbers_, whole); }

  /// The slider sets the anchors of these two, each within its own parent. Either may be missing.
  Handle<RectTransform> FillRect() const { return fill_; }
  void SetFillRect(Handle<RectTransform> fill) { ChangeValue(fill_, fill); }
  Handle<RectTransform> HandleRect() const { return knob_; }
  void SetHandleRect(Handle<RectTransform> knob) { ChangeValue(knob_, knob); }
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction) { ChangeValue(direction_, direction); }

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override { FollowPointer(event); }

 protected:
  void OnEnabled() override;

 private:
  template <class T>
  void ChangeValue(T& part, const T& value) {
    const float before = GetValue();
    part = value;
    if (GetSceneObject()->GetScene()) value_ = GetValue();
    ShowValue();
    if (GetValue() != before) ValueChanged(GetValue());
  }

  int Axis() const { return direction_ >= SliderDirection::BottomToTop ? 1 : 0; }
  bool IsReversed() const;
  void ShowValue();
  void FollowPointer(const PointerEventData& event);

  Handle<RectTransform> fill_;
  Handle<RectTransform> knob_;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;  // unchecked outside a scene, so that a template may set it before the range
  bool whole_numbers_ = false;
};

}  // namespace Engine
