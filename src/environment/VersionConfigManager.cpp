#include "environment/VersionConfigManager.h"

#include "foundation/config/GameEnvironment.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {

std::string VersionConfigManager::GetConfigPath(const std::string& prefix, const std::string& file_name) const {
  return GameEnvironment::GetHttpPathFromExternalOrInternal(prefix + RQUtil::toEncryptToneName(file_name));
}

Steps VersionConfigManager::LoadConfigAsync(std::string file_name, TextCallback callback) const {
  const auto is_loaded = std::make_shared<bool>(false);
  LoadConfig(file_name, [is_loaded, callback](const std::optional<std::string>& text) {
    *is_loaded = true;
    if (callback) callback(text);
  });
  while (!*is_loaded) co_yield nullptr;
}

}  // namespace RQFrame
