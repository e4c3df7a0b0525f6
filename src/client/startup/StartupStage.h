#pragma once

#include "stage/RQStage.h"

namespace RQFrame {

/// The first stage. It takes over from the splash, and stays until an update or the game replaces it.
class StartupStage : public RQStage {
 public:
  /// Builds the start-up panel, and then asks the splash to close.
  Steps buildUI() override;

 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
