/*
 * Registers the application's fields by name and, when asked for a system manager, adds a
 * ClientGameSystem to its own scene object.
 */
#include "client/ClientApplication.h"

#include "base/reflection/Register.h"
#include "client/ClientGameSystem.h"

namespace RQFrame {

RQ_CLASS(ClientApplication, RQApplication)
    .Field("FirstSceneName", &ClientApplication::FirstSceneName)
    .Field("runByDLL", &ClientApplication::runByDLL)
    .Field("showErrorDialog", &ClientApplication::showErrorDialog);

Handle<SystemManager> ClientApplication::CreateSystemManager() {
  const auto system = GetSceneObject()->AddComponent<ClientGameSystem>();
  // AddComponent has already returned, so nothing that it runs sees these values.
  system->FirstSceneName = FirstSceneName;
  system->runByDLL = runByDLL;
  system->showErrorDialog = showErrorDialog;
  return system;
}

}  // namespace RQFrame
