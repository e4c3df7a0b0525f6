/*
 * Enters the game's module once start-up is done, and frees assets on request, after a delay or
 * before entering again. The two start-up flags are polled once a frame, and the loader then gets
 * the fixed module, class and method names.
 */
#include "client/hotfix/HotfixSystem.h"

#include "assets/service/IAssetService.h"
#include "base/reflection/Register.h"
#include "client/hotfix/HotUpdateAotList.h"
#include "client/hotfix/HotUpdateLoader.h"
#include "download/images/DownloadService.h"
#include "foundation/log/Log.h"
#include "foundation/routines/EngineRoutine.h"

namespace RQFrame {

RQ_CLASS(HotfixSystem, SystemManager)
    .Field("FirstSceneName", &HotfixSystem::FirstSceneName)
    .Field("runByDLL", &HotfixSystem::runByDLL)
    .Field("showErrorDialog", &HotfixSystem::showErrorDialog);

Steps HotfixSystem::EnterSystem() {
  while (!Initialized || !InitializedExternal) co_yield nullptr;
  co_yield HotUpdateLoader::IntoHotfix(runByDLL, kModuleName, kEntryClass, kEntryMethod,
                                       HotUpdateAotList::AOTAssemblies);
}

void HotfixSystem::RequestUnloadUnusedAsset(bool cache, int32_t delayFrame) {
  EngineRoutine::StartRoutine(this, UnloadAfter(delayFrame, cache));
}

// A count of zero or less skips the wait.
Steps HotfixSystem::UnloadAfter(int32_t frames, bool cache) {
  for (; frames > 0; --frames) co_yield nullptr;
  co_yield UnloadUnusedAsset(cache);
}

Steps HotfixSystem::reload(bool cache, int32_t delayFrame) {
  for (; delayFrame > 0; --delayFrame) co_yield nullptr;
  // The qualified call takes the base's version, whatever a subclass defines.
  co_yield SystemManager::UnloadUnusedAsset(cache);
}

// Either service may be absent and is then skipped. Cleaning up comes before the new entry is
// started, and `EnterSystem` checks both flags again.
void HotfixSystem::Reload() {
  Log::InfoToFile("[HotfixSystem] clearCCNode");
  Log::InfoToFile("[HotfixSystem] clearAppDestroyListener");
  if (auto* downloads = Services::GetService<DownloadService>()) downloads->Destory();
  if (auto* assets = Services::GetAssetService()) assets->UnloadUnusedAssetOrBundle();
  EngineRoutine::StartRoutine(this, EnterSystem());
}

}  // namespace RQFrame
