#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Reports every click of its object, however long or unsteady the press was.
class PurePointerClickListener : public Component, public IPointerClickHandler {
 public:
  Action clickAction;

  void OnPointerClick(const PointerEventData& event) override;
};

/// The same, and then gives the click to the topmost other object under the pointer: to that object's own handlers, not
/// to those above it.
class PurePointerClickPassListener : public Component, public IPointerClickHandler {
 public:
  Action clickAction;

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace RQFrame
