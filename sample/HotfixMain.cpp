#include "Developer.h"
#include "Purse.h"
#include "Screens.h"
#include "Sounds.h"
#include "base/reflection/Register.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "ui/dialogs/DialogUtils.h"
#include "widgets/input/AutoFrameRate.h"

using namespace Sample;

/// The game's entry. The client finds it by this name, and calls `Startup` once the resources are current.
class HotfixMain {
 public:
  static void Startup() {
    Log::InfoToFile("[HotfixMain] Startup");
    Purse::OfPlayer();                                             // a binder finds only a model that exists
    AutoFrameRate::GetInstance()->SetAutoFrameRate(30, 60, 5.0f);  // 60 frames a second for 5 s after a touch
    InstallSounds();
    InstallDeveloperTools();
    SystemManager::Instance()->StartRoutine(GoHome());
  }

 private:
  static Steps GoHome() {
    // The client does not wait for the player's consent before it enters the game, so the game does.
    while (DialogUtils::getTopPopLayout()) co_yield nullptr;
    ShowHome();
  }
};

RQ_CLASS(HotfixMain).Method("Startup", &HotfixMain::Startup);
