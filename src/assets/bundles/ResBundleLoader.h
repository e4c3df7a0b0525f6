#pragma once

#include <memory>
#include <string>

#include "engine/bundles/Bundle.h"
#include "engine/scene/Component.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What has come of one `ResBundleLoader::LoadResBundleAsync`. Each setter also makes it done.
class ResBundleLoadState {
 public:
  /// Gets the fetched bytes and the empty text, or null and the error.
  Delegate<void(const std::shared_ptr<Bytes>& bytes, const std::string& error)> OnLoadedCB;

  bool IsDone() const { return is_done_; }
  const std::string& Error() const { return error_; }
  void SetError(std::string error) { SetLoadResult(bundle_, std::move(error)); }
  const std::shared_ptr<Bundle>& ResBundle() const { return bundle_; }
  void SetResBundle(std::shared_ptr<Bundle> bundle) { SetLoadResult(std::move(bundle), error_); }
  void SetLoadResult(std::shared_ptr<Bundle> bundle, std::string error);

 private:
  bool is_done_ = false;
  std::string error_;
  std::shared_ptr<Bundle> bundle_;
};

/// Fetches a bundle straight from an address, past the table, the cache and the framework's HTTP service.
class ResBundleLoader : public Component {
 public:
  std::shared_ptr<ResBundleLoadState> LoadResBundleAsync(std::string url);
};

}  // namespace RQFrame
