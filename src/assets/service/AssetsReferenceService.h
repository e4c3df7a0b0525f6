#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "assets/handles/LoadedAsset.h"
#include "foundation/objects/ReleaseList.h"
#include "foundation/services/Services.h"

namespace RQFrame {

/// Keeps assets loaded under a tag, for owners that are no object: a chapter, an event. Main thread only.
class AssetsReferenceService : public Object, public IService {
 public:
  /// Retains the handle, unless the tag has it already.
  void AddAssetRef(const std::string& tag, const std::shared_ptr<LoadedAsset>& handle);
  /// Releases the tag's handles, in order of addition.
  void ClearAssetsRef(const std::string& tag);

 private:
  std::unordered_map<std::string, ReleaseList> handles_by_tag_;
};

}  // namespace RQFrame
