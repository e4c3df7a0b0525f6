#include "environment/VersionConfigManager.h"

#include "foundation/config/GameEnvironment.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {

std::string VersionConfigManager::GetConfigPath(const std::string& prefix, const std::string& fileName) const {
  return GameEnvironment::GetHttpPathFromExternalOrInternal(prefix + RQUtil::toEncryptToneName(fileName));
}

}  // namespace RQFrame
