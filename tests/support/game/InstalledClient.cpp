/*
 * Prepares a packed and installed client within the test process, then drives it by stepping
 * frames. The constructor publishes the checkout's content, installs the package and registers the
 * key found in it with the module runtime; `Launch` loads the first scene, and `Reaches` steps on
 * until a node shows.
 */
#include "support/game/InstalledClient.h"

#include "base/io/Files.h"
#include "client/consent/PrivateLoginDialogController.h"
#include "client/script/ShownNodes.h"
#include "engine/app/KeyValueStore.h"
#include "engine/bundles/SceneLoading.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/modules/SignedImage.h"
#include "support/Folders.h"
#include "support/media/Pixels.h"
#include "ui/splash/SplashBehaviour.h"

namespace Testing {

using namespace RQFrame;

InstalledClient::InstalledClient(Consent consent) {
  UseScreen(1334, 750);
  // Set before publishing, since `PublishFolder` copies it into the pack options.
  Module = BuildFolder() / "lib" / "Source.Hotfix.so";
  PublishFolder("1.0.0", SourceFolder() / "content");
  Install();
  ModuleRuntime::TrustKey(ReadFileText(Output() / "package" / SignedImage::kPublicKeyFile));
  if (consent == Consent::GivenBefore) KeyValueStore::SetInt(PrivateLoginDialogController::privateDialogKey, 1);
}

void InstalledClient::Launch() const {
  SceneLoading::Load(SceneLoading::kFirstScene);
  RunFrames();
}

bool InstalledClient::Reaches(const std::string& node) const {
  return RunUntil([&] { return Splash::SplashBehaviour::IsDisposed() && ShownNodes::IsShown(node); });
}

}  // namespace Testing
