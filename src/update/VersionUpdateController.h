#pragma once

#include <cstdint>
#include <memory>

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class VersionDownloadController;

/// Decides which update the version description in `VersionUpdateModel` calls for, and starts one of the resources.
/// Main thread only.
class VersionUpdateController : public Object {
 public:
  /// Made by the first `StartUpdate`.
  std::shared_ptr<VersionDownloadController> updateDownloader;

  /// One of `UpdateType`. Throws when a member that the decision needs is missing or of another type.
  int32_t GetUpdateType();
  /// Puts the full package into the model, and the incremental one if the description has one for the local version.
  /// Gives `IncMode` or `FullMode`, and throws as `GetUpdateType` does.
  int32_t InitUpdateConfig();

  virtual bool isDownloading() const;
  /// Does nothing while a download is under way. See `VersionDownloadController::StartUpdate`.
  virtual void StartUpdate(Delegate<void(bool is_updated)> on_complete);
};

}  // namespace RQFrame
