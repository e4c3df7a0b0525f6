// The system manager's members that need the native SDK proxy.

#include "foundation/config/RQPlatform.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKActionType.h"

namespace RQFrame {

void SystemManager::RunNativeCallbacks() { gd::ProxySDK::getInstance()->Update(); }

void SystemManager::RestartApplication() {
  if (!RQPlatform::IsAndroidPlatform()) {
    Log::InfoToFile("[ResourceUpdateDownloader] Quit");
    return Application::Quit();
  }
  Log::InfoToFile("[ResourceUpdateDownloader] RestartApplication");
  AddTaskInMainThread(
      [] { gd::ProxySDK::getInstance()->AddEvent(gd::ProxySDKActionType::NATIVE_RESTART_APP, nullptr, "", ""); });
}

}  // namespace RQFrame
