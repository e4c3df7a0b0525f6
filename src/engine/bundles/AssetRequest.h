#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/objects/EngineObject.h"
#include "engine/loop/Operation.h"

namespace Engine {

/// Assets of any kind, templates included.
using LoadedObjects = std::vector<std::shared_ptr<EngineObject>>;

/// A load of assets that happens at the beginning of the next frame.
class AssetRequest : public Operation {
 public:
  explicit AssetRequest(std::function<LoadedObjects()> load) : load_(std::move(load)) {}

  /// The first of the assets; null until the request is done, and when there is none or it is not a `T`.
  template <class T = EngineObject>
  std::shared_ptr<T> GetAsset() const {
    return assets_.empty() ? nullptr : Cast<T>(assets_.front());
  }
  const LoadedObjects& AllAssets() const { return assets_; }

 protected:
  void OnConstructed() override;

 private:
  void Run();

  std::function<LoadedObjects()> load_;
  LoadedObjects assets_;
};

}  // namespace Engine
