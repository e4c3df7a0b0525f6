#pragma once

#include <string>

#include "foundation/system/RQApplication.h"

namespace RQFrame {

/// This client's application root. The first scene sets its fields, which it passes on to the `ClientGameSystem`.
class ClientApplication : public RQApplication {
 public:
  std::string FirstSceneName;
  bool runByDLL = true;
  bool showErrorDialog = false;

 protected:
  Handle<SystemManager> CreateSystemManager() override;
};

}  // namespace RQFrame
