#pragma once

#include <memory>
#include <string>

#include "engine/loop/Operation.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// Loads scenes by name, from the open bundles or the built-in resources. Main thread only.
struct SceneLoading {
  /// The built-in scene that an application starts with.
  static constexpr std::string_view kFirstScene = "Main";

  /// Opens the scene inside the call. One that is missing or unreadable gives an error line and null, and leaves the
  /// open scenes as they are.
  static std::shared_ptr<Scene> Load(std::string_view name, SceneMode mode = SceneMode::Replace);
  /// Reads the scene in the next frame, and opens it in the one after. The operation ends even when the load fails.
  static std::shared_ptr<Operation> LoadAsync(std::string name, SceneMode mode = SceneMode::Replace);

  /// Raised once the objects of a loaded scene have been created and enabled.
  static Multicast<void(const std::shared_ptr<Scene>& scene, SceneMode mode)>& SceneLoaded();
};

}  // namespace Engine
