#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A request for a bank event of the outside sound engine.
struct WwisePlayBankData {
  /// What the event is posted on.
  Handle<SceneObject> sceneObject;
  std::string wwise_bankName;
  std::string wwise_eventName;
  std::string wwise_stateGroup;
  std::string wwise_state;
  /// Music rather than an effect.
  bool isBackGround = false;
  /// Belongs to the installed functions; the framework neither reads nor writes it.
  uint32_t iPlayingID = 0;
};

}  // namespace RQFrame
