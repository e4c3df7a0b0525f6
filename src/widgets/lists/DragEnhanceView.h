#pragma once

#include "engine/ui/events/EventTrigger.h"
#include "widgets/lists/EnhanceScrollView.h"

namespace RQFrame {

/// On a carousel's item: passes on the drags that an `EnhanceScrollViewDragController` sends it by name.
class DragEnhanceView : public Component {
 public:
  void SetScrollView(Handle<EnhanceScrollView> view) { view_ = view; }

  void OnEnhanceViewDrag(Vector2 delta);
  void OnEnhaneViewDragEnd();

 private:
  Handle<EnhanceScrollView> view_;
};

/// On a carousel's item: passes on the drags of the event system.
class UDragEnhanceView : public EventTrigger {
 public:
  void SetScrollView(Handle<EnhanceScrollView> view) { view_ = view; }

  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  Handle<EnhanceScrollView> view_;
};

}  // namespace RQFrame
