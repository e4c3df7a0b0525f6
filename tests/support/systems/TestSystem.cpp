/*
 * Sets up a bare root application whose system manager counts as initialized from the start, so
 * that tests can start single services by themselves.
 */
#include "support/systems/TestSystem.h"

#include "base/reflection/Type.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace Testing {
namespace {

using namespace RQFrame;

class TestApplication : public RQApplication {
 public:
  Handle<SystemManager> CreateSystemManager() override {
    return SceneObjectExtension::GetOrAddComponent<BareSystemManager>(GetSceneObject());
  }
};

}  // namespace

TestSystem::TestSystem() : manager_(Spawn<TestApplication>("Root")->CreateSystemManager()) {
  manager_->Initialized = true;
}

void TestSystem::Initialize(ServiceBehaviour& service) {
  const RoutineHandle routine = service.StartRoutine(service.Initialize());
  // Initialization may span several frames. If it does not finish within RunUntil's limit, the
  // error names the service's class.
  if (!RunUntil([&] { return routine->IsDone(); })) throw Error(service.GetClass().Name() + " did not start");
}

}  // namespace Testing
