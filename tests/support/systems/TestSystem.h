#pragma once

#include "foundation/services/ServiceBehaviour.h"
#include "foundation/system/RQApplication.h"
#include "foundation/system/SystemManager.h"
#include "support/Frames.h"

namespace Testing {

/// A system manager with the real pump and no start-up sequence.
class BareSystemManager : public RQFrame::SystemManager {
 protected:
  Engine::Steps InitSystem() override { co_return; }
  Engine::Steps Initialize() override { co_return; }
  Engine::Steps EnterSystem() override { co_return; }
};

/// An application root with a live system manager, ready before any frame has run. The calling thread is the main one,
/// and `Initialized` is set. It stays until the process ends.
///
///     TestSystem system;
///     system.AddService<CustomTimeManager>()->Pause();
///     system->AddTaskInMainThread(task);
///     RunFrames();
class TestSystem {
 public:
  TestSystem();

  RQFrame::SystemManager* operator->() const { return manager_.operator->(); }
  Engine::Handle<Engine::SceneObject> Root() const { return manager_->GetSceneObject(); }

  /// Adds a service to the root as the start-up does, running frames only while its `Initialize` needs them.
  template <std::derived_from<RQFrame::ServiceBehaviour> T>
  Engine::Handle<T> AddService() const {
    const auto service = Root()->AddComponent<T>();
    Initialize(*service);
    return service;
  }

 private:
  static void Initialize(RQFrame::ServiceBehaviour& service);

  Engine::Handle<RQFrame::SystemManager> manager_;
};

}  // namespace Testing
