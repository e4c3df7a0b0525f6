#pragma once

#include "stage/RQStage.h"

namespace RQFrame {

/// The stage of the update screen. It stays until the game shows one of its own.
class VersionUpdateStage : public RQStage {
 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
