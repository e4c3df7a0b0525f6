#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// In its first frame, activates or deactivates an object by the flag of the platform that the client runs on.
class PlatformEnabled : public Component {
 public:
  Handle<SceneObject> target;
  bool enabledOnEditor = false;
  bool enabledOnIOS = false;
  bool enabledOnAndroid = false;
  bool enabledOnWEBGL = false;

 protected:
  void OnStarted() override;

 private:
  bool IsEnabledHere() const;
};

}  // namespace RQFrame
