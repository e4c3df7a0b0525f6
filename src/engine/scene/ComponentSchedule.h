#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The engine's lists of running components: those that wait for `OnStarted`, and those that have each per-frame hook.
class ComponentSchedule {
 public:
  enum class Hook { PhysicsStep, Frame, LateFrame };

  static ComponentSchedule& Instance();

  void Join(Component& component);
  void Leave(Component& component);

  /// Runs every pending `OnStarted`, those that it causes included.
  void StartPending();
  /// Runs a hook of the components that have it now; one that joins meanwhile waits for the next pass.
  void Run(Hook hook);

 private:
  /// A component that leaves makes a gap, so that a pass under way keeps its place.
  struct Roster {
    std::vector<Component*> Components;
    bool HasGaps = false;
  };

  void CloseGaps(size_t hook);

  std::vector<Handle<Component>> not_started_;
  std::array<Roster, Component::kPerFrameHooks> rosters_;
};

}  // namespace Engine
