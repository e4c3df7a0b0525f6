/*
 * Sets both folders when the model is made: downloads go below the storage path, bundles into the
 * bundle manager's external folder.
 */
#include "update/VersionUpdateModel.h"

#include "assets/bundles/ResBundleManager.h"
#include "foundation/config/GameEnvironment.h"

namespace RQFrame {

VersionUpdateModel::VersionUpdateModel()
    : DOWNLOAD_FOLDER(GameEnvironment::StoragePath() + "ResUpdateCache/"),
      Dynamic_FOLDER(ResBundleManager::EXTERNAL_FOLDER()) {}

}  // namespace RQFrame
