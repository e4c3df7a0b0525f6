#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/events/EventHandlers.h"
#include "widgets/input/PressConditions.h"

namespace RQFrame {

/// Reports a long or hard press on its object: true once the press has lasted long enough and is firm enough, and false
/// when the finger lifts or eases off. A shorter press reports nothing.
class PressBehaviour : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  using Callback = Delegate<void(Handle<SceneObject> object, bool ready)>;

  /// The object's component, added when it is missing.
  static Handle<PressBehaviour> Get(Handle<SceneObject> object);
  static void Remove(Handle<SceneObject> object);
  static bool CheckIsTouchPressureSupported() { return Input::TouchPressureSupported(); }

  /// `pressTime` is in real seconds. A press that is under way no longer counts.
  void Init(Callback callback, float pressTime, float pressPower);

  /// What was last reported.
  bool isPressConditionReady() const { return is_ready_; }
  /// Whether both conditions hold at this moment.
  bool CheckIsPressConditionReady() const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData&) override { EndPress(); }

 protected:
  /// A release that came while the component was off has not reached it.
  void OnEnabled() override { EndPress(); }
  void OnFrame() override;

 private:
  void EndPress();
  void Report(bool ready);

  PressTimeCondition duration_;
  PressPowerCondition pressure_;
  Callback callback_;
  bool is_pressed_ = false;
  bool is_ready_ = false;
};

}  // namespace RQFrame
