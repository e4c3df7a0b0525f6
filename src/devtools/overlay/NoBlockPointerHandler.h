#pragma once

#include <vector>

#include "engine/ui/events/EventData.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Follows the primary pointer over the graphic on its object, whatever lies above that, and takes no input away from
/// what lies beneath. It does nothing while there is no event system.
class NoBlockPointerHandler : public Component {
 protected:
  virtual void OnNoBlockPointerUp() {}
  virtual void OnNoBlockPointerMove() {}
  virtual void OnNoBlockPointerDown() {}

  void OnStarted() override;
  void OnFrame() override;

 private:
  using Notice = void (NoBlockPointerHandler::*)();

  void FollowMouse();
  void FollowFirstTouch();
  void ProcessPointer(Vector2 position, Notice notice);

  std::vector<RaycastResult> hits_;
};

}  // namespace RQFrame
