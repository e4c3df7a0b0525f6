#pragma once

#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// An `RQBehaviour` that stands in the registry of command providers while it lives, when its class carries
/// `ObjectRegistAttribute`.
class RQRegistBehaviour : public RQBehaviour {
 public:
  void RegisterToObjectRegistor();
  void UnRegisterFromObjectRegistor();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

  bool registerState = false;
};

}  // namespace RQFrame
