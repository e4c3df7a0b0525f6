#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A control that a click or a submit switches on and off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  /// Raised for each change, by the user or by code.
  Multicast<void(bool)> ValueChanged;

  bool IsOn() const { return is_on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  /// The graphic that is seen only while the toggle is on.
  Handle<Graphic> CheckMark() const { return check_mark_; }
  void SetCheckMark(Handle<Graphic> graphic);

  void OnPointerClick(const PointerEventData&) override { Flip(); }
  void OnSubmit(const EventData&) override { Flip(); }

 private:
  void Flip();
  void ShowValue();

  Handle<Graphic> check_mark_;
  bool is_on_ = false;
};

}  // namespace Engine
