#pragma once

#include <string>

#include "foundation/events/RQEventArgs.h"
#include "foundation/services/ServiceBehaviour.h"

namespace RQFrame {

/// The service that loads scenes from bundles. Main thread only.
class ISceneLoad : public IService {
 public:
  /// Raised for every scene that the engine has loaded, whoever asked for it.
  EventOf<> SceneLoadEndHandler;

  /// Replaces the open scene by `scene` of the bundle "scene/" + `scene`, in a later frame.
  virtual void LoadScene(const std::string& scene) = 0;
  /// True while the asset service is loading anything at all.
  virtual bool Loading() const = 0;
};

/// Registered under `ISceneLoad`, after the asset service.
class SceneLoader : public ServiceBehaviour, public ISceneLoad {
 public:
  Steps BindService() override;

  void LoadScene(const std::string& scene) override;
  bool Loading() const override;

 protected:
  void OnConstructed() override;
  void OnDestroyed() override;

 private:
  void OnSceneLoaded(const std::shared_ptr<Scene>& scene, SceneMode mode);

  IAssetService* assets_ = nullptr;
};

}  // namespace RQFrame
