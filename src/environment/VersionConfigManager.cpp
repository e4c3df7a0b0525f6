/*
 * Turns the names of configuration files into places: `GetConfigPath` gives an address that the
 * caller fetches, while `LoadConfig` loads the text from a bundle itself.
 */
#include "environment/VersionConfigManager.h"

#include "assets/ResourceUtil.h"
#include "base/text/Text.h"
#include "engine/content/TextData.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/RQUtil.h"

namespace RQFrame {

std::string VersionConfigManager::GetConfigPath(const std::string& prefix, const std::string& file_name) const {
  return GameEnvironment::GetHttpPathFromExternalOrInternal(prefix + RQUtil::toEncryptToneName(file_name));
}

void VersionConfigManager::LoadConfig(const std::string& prefix, const std::string& file_name,
                                      TextCallback callback) const {
  const auto pass_text = [callback](const std::shared_ptr<TextData>& data, const std::string&) {
    // Called without data too; `LoadConfigAsync` relies on this to end after a failed load.
    if (callback) callback(data ? std::optional(data->Text()) : std::nullopt);
  };
  // Only the bundle's path is in lower case; the asset inside is asked for by the name as given.
  const std::string bundle_path = "config/" + prefix + ToLower(file_name) + ".json.quab";
  ResourceUtil::LoadTextDataAssetToReleaseList(bundle_path, file_name, pass_text, nullptr);
}

Steps VersionConfigManager::LoadConfigAsync(std::string file_name, TextCallback callback) const {
  // Shared with the callback, which may still run after the routine has been dropped.
  const auto is_loaded = std::make_shared<bool>(false);
  LoadConfig(file_name, [is_loaded, callback](const std::optional<std::string>& text) {
    *is_loaded = true;
    if (callback) callback(text);
  });
  while (!*is_loaded) co_yield nullptr;
}

}  // namespace RQFrame
