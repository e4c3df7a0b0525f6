#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// Raises `Clicked` for a click or a submit, while it is interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Multicast<void()> Clicked;

  /// Does what a click does.
  void Press();

  void OnPointerClick(const PointerEventData&) override { Press(); }
  void OnSubmit(const EventData&) override { Press(); }
};

}  // namespace Engine
