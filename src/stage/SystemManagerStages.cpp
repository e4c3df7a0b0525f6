#include "assets/service/IAssetService.h"
#include "base/reflection/Type.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "stage/RQStage.h"
#include "stage/runner/IStageRunner.h"

namespace RQFrame {

void SystemManager::showStage(const Type& stageType, std::string sceneName, bool needLoadScene,
                              AddStageCallback addStageCallBack) {
  Log::InfoTag(Format("[SystemManager] showStage stageType:{0} sceneName:{1} needLoadScene:{2}", stageType.Name(),
                      sceneName, needLoadScene));
  auto* runner = Services::GetSceneRanner();
  if (!runner) return Log::Error("[SystemManager] showStage there is no stage runner");
  runner->ShowStage(stageType, std::move(sceneName), needLoadScene, std::move(addStageCallBack));
  if (auto* system = Instance()) system->StageShownNotify(stageType);
}

void SystemManager::showStage(std::string sceneName, bool needLoadScene, std::string screenPanelAssetPath,
                              AddStageCallback addStageCallBack) {
  showStage<RQStage>(std::move(sceneName), needLoadScene, [=](Handle<IStage> stage) {
    stage.As<RQStage>()->SetPanelAsset(screenPanelAssetPath);
    if (addStageCallBack) addStageCallBack(stage);
  });
}

Handle<IStage> SystemManager::GetStage() {
  const auto* runner = Services::GetSceneRanner();
  return runner ? runner->CurrentStage() : nullptr;
}

std::optional<std::string> SystemManager::GetStageName() {
  const auto stage = GetStage().As<BaseStage>();
  return stage ? std::optional(stage->stageName) : std::nullopt;
}

Steps SystemManager::UnloadUnusedAsset(bool ccache) {
  auto* assets = Services::GetAssetService();
  if (!assets) co_return;
  assets->UnloadUnusedLoadedAsset();
  if (ccache) assets->ClearCacheAssets();
  co_yield nullptr;
  NotifyGC();
  co_yield nullptr;

  assets->RequestUnloadEngineUnusedAsset();
  Log::InfoToFile("[SystemManager] UnloadUnusedAsset begin");
  while (assets->AssetUnloading()) co_yield nullptr;
  Log::InfoToFile("[SystemManager] UnloadUnusedAsset end");
}

}  // namespace RQFrame
