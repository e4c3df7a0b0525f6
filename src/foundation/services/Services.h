#pragma once

#include <concepts>

#include "base/objects/Object.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class IAssetService;
class IStageRunner;
class RQCameraManager;

/// Marks an object that can be registered in `Services`.
class IService {
 public:
  virtual ~IService() = default;
};

/// The process-wide registry in which services are found by interface or class. It keeps every service for the life of
/// the process, so the pointers that it gives never dangle. Main thread only.
struct Services {
  /// Registers `service` (`this`, a handle or a shared pointer) under `T`. A second service under the same type is an
  /// `ArgumentError`, and the first stays.
  template <class T>
  static void AddService(const auto& service) {
    AddService(ClassOf<T>(), service ? &*service : nullptr);
  }
  static void AddService(const Type& type, IService* service);

  /// Null when nothing stands under `T`, or something that is not a `T`.
  template <class T>
  static T* GetService() {
    return dynamic_cast<T*>(GetService(ClassOf<T>()));
  }
  static IService* GetService(const Type& type);

  // Shortcuts, each defined beside its service.

  static IStageRunner* GetSceneRanner();
  static IStageRunner* getStageRunner();
  static RQCameraManager* getCameraManager();
  static IAssetService* GetAssetService();
  /// Unloads everything that the asset service holds.
  static void UnloadAllAssetService();
};

}  // namespace RQFrame
