#pragma once

#include <optional>

#include "ui/pointer/PressTimer.h"

namespace RQFrame {

/// Reports presses that stay within the time and the drag limits of `UIEventListenerMgr`. It takes its object's drags,
/// and passes them to its scroll view, so that an item of a list can be both clicked and dragged. A tinted button on
/// the same object stops looking pressed as soon as the press can no longer be a click.
class PointerClickListener : public PointerEventListener,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
 public:
  void OnPointerDown(const PointerEventData&) override { timer_.Press(); }
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void OnFrame() override;
  void OnDisabled() override;

 private:
  bool IsBeyondDragLimits(Vector2 movement) const;
  void EndPress();
  void SetBtnPressColor(float value);

  PressTimer timer_;
  Vector2 screen_size_{UIEventListenerMgr::ScreenWidth(), UIEventListenerMgr::ScreenHeight()};
  std::optional<PointerEventData> drag_start_;  // while a drag is under way
  bool is_out_of_limit_ = false;
};

}  // namespace RQFrame
