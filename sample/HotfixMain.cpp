#include "base/reflection/Register.h"
#include "foundation/log/Log.h"
#include "foundation/scene/RQBehaviourClassTool.h"
#include "foundation/system/SystemManager.h"
#include "ui/dialogs/DialogUtils.h"

using namespace RQFrame;

/// The game's entry. The client finds it by this name, and calls `Startup` once the resources are current.
class HotfixMain {
 public:
  static void Startup() {
    Log::InfoToFile("[HotfixMain] Startup");
    SystemManager::Instance()->StartRoutine(GoHome());
  }

 private:
  static Steps GoHome() {
    // The client does not wait for the player's consent before it enters the game, so the game does.
    while (DialogUtils::getTopPopLayout()) co_yield nullptr;
    SystemManager::showStage(*RQBehaviourClassTool::GetTypeByName("Sample.HomeStage"), "Home", /*needLoadScene=*/false,
                             nullptr);
  }
};

RQ_CLASS(HotfixMain).Method("Startup", &HotfixMain::Startup);
