#pragma once

#include "engine/scene/Scene.h"
#include "foundation/binding/Cammand.h"

namespace RQFrame {

/// Runs a provider's commands for controls whose events carry the command's name. Main thread only.
class RQCommandBridge : public Component {
 public:
  /// It is held weakly, since it is usually the pop-up that owns this bridge.
  void SetCommandProvider(const std::shared_ptr<ICammandProvider>& provider) { provider_ = provider; }

  /// Does nothing without a provider. A name that no command has is a warning.
  void Execute(const std::string& str);

 private:
  std::weak_ptr<ICammandProvider> provider_;
};

}  // namespace RQFrame
