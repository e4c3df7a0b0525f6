// A game that only prints which version of everything it finds, and quits.

#include <cstdio>

#include "Cargo.h"
#include "assets/ResourceUtil.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/crypto/Crc32.h"
#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/content/TextData.h"
#include "foundation/config/Build.h"
#include "foundation/system/RQApplication.h"
#include "foundation/system/SystemManager.h"
#include "ui/dialogs/DialogUtils.h"

using namespace RQFrame;
using namespace Testing;

class HotfixMain {
 public:
  static void Startup() { SystemManager::Instance()->StartRoutine(Testify()); }

 private:
  // Each inspection is yielded in turn, so the findings stand in the line in bundle order. The
  // text is held by shared pointer because this routine and the inspections all use it across
  // their yields.
  static Steps Testify() {
    const auto version = Build::MicroPackageMode ? Build::VersionNameRemote : Build::resourceVersionName();
    const auto testimony =
        std::make_shared<std::string>(Concat("code ", WITNESS_VERSION, ", resources ", version, ":"));
    for (int index = 0; index < kCargoCount; ++index) co_yield Inspect(CargoBundle(index), testimony);
    while (DialogUtils::getTopPopLayout()) co_yield nullptr;  // until the consent has been given
    std::puts(("Witness: " + *testimony).c_str());
    // Pushes the line out of stdio's buffer before the application is told to quit.
    std::fflush(stdout);
    RQApplication::Quit();
  }

  // The parameters are taken by value, so the coroutine's frame keeps them alive between yields.
  static Steps Inspect(std::string bundle, std::shared_ptr<std::string> testimony) {
    // Shared with the load callback. Empty means that no answer has come yet, so each outcome has
    // to write some text, or the loop below would go on yielding.
    const auto finding = std::make_shared<std::string>();
    if (RQAssetDatabase::Instance()->GetResbundleDesc(bundle, BundleLocation::Auto)) {
      ResourceUtil::LoadAssetToCache<TextData>(bundle, kCargoAsset, [finding](const auto& cargo, const std::string&) {
        *finding = IsAlive(cargo) ? Concat(Crc32(cargo->Data())) : "broken";
      });
    } else {
      *finding = "none";
    }
    while (finding->empty()) co_yield nullptr;
    *testimony += " " + *finding;
  }
};

RQ_CLASS(HotfixMain).Method("Startup", &HotfixMain::Startup);
