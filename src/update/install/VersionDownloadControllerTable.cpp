// The forced-resource table.

#include <algorithm>

#include "assets/database/RQAssetDatabase.h"
#include "base/io/Files.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/log/Log.h"
#include "update/install/VersionDownloadController.h"

namespace RQFrame {

std::string VersionDownloadController::CONFIG_FILE_PATH() {
  return GameEnvironment::StoragePath() + "ResourceUpdate.conf";
}

void VersionDownloadController::clearConfigFile() { DeleteFile(CONFIG_FILE_PATH()); }

void VersionDownloadController::SetVersionNumber(int32_t verCode) {
  version_number_ = verCode / 100'000 % 1000 + verCode / 100'000'000 * 100;
  Log::InfoToFile(Concat("[VersionDownloadController] SetVersionNumber:", version_number_));
}

std::vector<TGameResVersion> VersionDownloadController::ParsesResForVersion(std::string_view strResForVersion) {
  std::vector<TGameResVersion> rows;
  for (const std::string& item : Split(strResForVersion, ',')) {
    const std::vector<std::string> parts = Split(item, ':');
    if (parts.size() == 2) rows.push_back({Parse<int32_t>(parts[0]), Parse<int32_t>(parts[1])});
  }
  return rows;
}

float VersionDownloadController::FindForceResourceVersion() const {
  const auto row = std::ranges::find(gameResVerList, version_number_, &TGameResVersion::baseGameVersion);
  return row == gameResVerList.end() ? -1.0f : static_cast<float>(row->resForceVersion);
}

bool VersionDownloadController::CheckResourceCRC(std::string_view sResForVersion) {
  if (sResForVersion.empty()) return false;
  gameResVerList = ParsesResForVersion(sResForVersion);
  if (gameResVerList.empty()) {
    Log::InfoToFile("[VersionDownloadController] CheckResource() no gameResVerList");
    return false;
  }

  const float forced = FindForceResourceVersion();
  const int32_t loaded = RQAssetDatabase::Instance()->ResourceVersion;
  const bool is_behind = loaded > 0 && forced > static_cast<float>(loaded);
  Log::InfoToFile(Format(is_behind ? "[VersionDownloadController] CheckResource(): return true version:{0} --- {1}"
                                   : "[VersionDownloadController] CheckResource(): return false version: {0}-- - {1}",
                         loaded, forced));
  return is_behind;
}

}  // namespace RQFrame
