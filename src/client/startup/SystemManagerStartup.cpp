// The system manager's two start-up routines. They lie on this floor because they know every service.

#include "actions/RQActionBehaviour.h"
#include "assets/service/AssetService.h"
#include "assets/service/ShaderManager.h"
#include "engine/bundles/Bundle.h"
#include "engine/loop/Time.h"
#include "environment/VersionInfo.h"
#include "foundation/events/EventManager.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "foundation/time/CustomTimeManager.h"
#include "stage/camera/RQCameraManager.h"
#include "stage/runner/SceneLoader.h"
#include "stage/runner/StageRunner.h"

namespace RQFrame {

Steps SystemManager::InitSystem() {
  co_yield nullptr;
  co_yield VersionInfo::Initialize();
  co_yield Initialize();

  const double wait_began = Time::RealNow();
  while (!BundleCache::IsReady()) co_yield nullptr;
  Initialized = true;
  Log::InfoToFile(
      Format("[SystemManager] StartGame Caching ready Initialized=true wait:{0:#.000}", Time::RealNow() - wait_began));
}

Steps SystemManager::Initialize() {
  Log::InfoToFile("[SystemManager] Initialize Service");
  GetSceneObject()->AddComponent<RQAction::RQActionBehaviour>();
  co_yield StartService<AssetService>();
  co_yield StartService<SceneLoader>();
  co_yield StartService<EventManager>();
  if (EnableShaderManager()) {
    Log::InfoToFile("[SystemManager] ShaderManager");
    co_yield StartService<ShaderManager>();
  }
  co_yield StartService<RQCameraManager>();
  co_yield StartService<CustomTimeManager>();
  InitRawResolution();
  co_yield StartService<StageRunner>();
  Log::InfoToFile("[SystemManager] Initialize stageRunner");
}

}  // namespace RQFrame
