#pragma once

#include "engine/scene/WiredCall.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// Raises `Clicked` for a click or a submit, while it is interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Multicast<void()> Clicked;
  /// The listeners that a template wires. They run before those of `Clicked`.
  std::vector<WiredCall> OnClick;

  /// Does what a click does.
  void Press();

  void OnPointerClick(const PointerEventData&) override { Press(); }
  void OnSubmit(const EventData&) override { Press(); }
};

}  // namespace Engine
