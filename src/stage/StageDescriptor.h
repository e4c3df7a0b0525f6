#pragma once

#include <cstdint>
#include <string>

#include "base/objects/Object.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// For the game to describe its stages with; the framework makes none.
struct StageDescriptor {
  int32_t SceneId = 0;
  std::string SceneName;
};

/// How a stage was asked for, so that it can be shown again.
struct StageLoadParams {
  StageLoadParams(const Type& stage, bool bneedSceneLoad, std::string sceneName)
      : StageType(&stage), BNeedSceneLoad(bneedSceneLoad), SceneName(std::move(sceneName)) {}

  const Type* StageType;
  bool BNeedSceneLoad;
  std::string SceneName;
};

}  // namespace RQFrame
