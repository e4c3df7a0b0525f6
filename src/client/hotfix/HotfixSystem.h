#pragma once

#include <string>

#include "foundation/system/SystemManager.h"

namespace RQFrame {

/// The system manager that hands control to the game's code, once both start-up flags are set.
class HotfixSystem : public SystemManager {
 public:
  static constexpr char kModuleName[] = "Source.Hotfix";
  static constexpr char kEntryClass[] = "HotfixMain";
  static constexpr char kEntryMethod[] = "Startup";

  /// Null when there is no manager, or it is of another kind.
  static HotfixSystem* Instance() { return dynamic_cast<HotfixSystem*>(SystemManager::Instance()); }

  // The application root copies these from the first scene.

  /// The scene of the start-up stage.
  std::string FirstSceneName;
  /// The module comes from its bundle whatever this says.
  bool runByDLL = true;
  /// For the game's code to read.
  bool showErrorDialog = false;

  /// Starts `UnloadUnusedAsset` after that many frames.
  void RequestUnloadUnusedAsset(bool cache, int32_t delayFrame);
  /// Waits that many frames and then frees the unused assets, for a caller that wants to wait for it.
  virtual Steps reload(bool cache, int32_t delayFrame);
  /// Drops the image downloaders and what is unused of assets and bundles, and enters the game's code again.
  virtual void Reload();

 protected:
  Steps EnterSystem() override;

 private:
  Steps UnloadAfter(int32_t frames, bool cache);
};

}  // namespace RQFrame
