#pragma once

#include <vector>

#include "engine/ui/events/EventData.h"

namespace Engine {

/// Tells the event system, while it is enabled, what lies under a pointer. A subclass that overrides `OnEnabled` or
/// `OnDisabled` calls the base.
class Raycaster : public Component {
 public:
  /// The running ones, the newest object's first: of two canvases that sort alike, that one is drawn on top.
  static const std::vector<Handle<Raycaster>>& AllRunning();

  /// Appends the hits at the event's position, nearest first, and leaves alone what the list holds already.
  virtual void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) = 0;
  /// Null for an overlay.
  virtual Handle<Camera> EventCamera() const = 0;
  /// Depths can be compared between raycasters that give the same object here; null when depths mean nothing.
  virtual Handle<Component> DepthScope() const { return nullptr; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Engine
