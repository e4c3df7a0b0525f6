#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Deactivates its object a while after each time that it is enabled.
class AutoDeactive : public Component {
 public:
  /// In scaled seconds.
  float timeLength = 10.0f;

 protected:
  void OnEnabled() override { StartRoutine(DeactivateLater()); }

 private:
  Steps DeactivateLater();
};

}  // namespace RQFrame
