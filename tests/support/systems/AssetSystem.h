#pragma once

#include "assets/ResourceUtil.h"
#include "assets/service/AssetService.h"
#include "support/Content.h"
#include "support/systems/TestSystem.h"

namespace Testing {

/// A `TestSystem` with the real asset service, started and registered, over a package of the given content. Nothing
/// goes over the network, in either mode, so a load always takes the same few frames. One for each process.
///
///     AssetSystem system;                                          // the checkout's content/
///     AssetSystem system({{"bundles/texts.quab/Hello.txt", "hi"}});  // files as they would lie below content/
///     ResourceUtil::LoadTextDataAssetToReleaseList("texts.quab", "Hello", callback, owner);
///     system.FinishLoads();
///
/// Content is checked only as it loads, as in a client. The gateway has answered "1.0.0", and the language list is
/// "EN". For downloads and whole start-ups see `PackedGame`.
class AssetSystem : public TestSystem {
 public:
  /// What lies beneath the given files. A bundle, or the built-in resources, that both have gets the files of both.
  enum class Base { Nothing, Checkout };

  AssetSystem() : AssetSystem({}, Base::Checkout) {}
  explicit AssetSystem(const Files& content, Base base = Base::Nothing);
  AssetSystem(std::initializer_list<Files::value_type> content) : AssetSystem(Files(content)) {}

  RQFrame::AssetService& Assets() const { return *assets_; }

  /// Runs frames, at least one, until the service has nothing left to load and every callback has run.
  void FinishLoads() const;

  /// Loads an asset, which stays retained. Null when that fails.
  template <class T>
  std::shared_ptr<T> Load(const std::string& bundle_path, const std::string& asset_name) const {
    const auto handle = RQFrame::ResourceUtil::LoadAssetToReleaseList<T>(bundle_path, asset_name, nullptr, nullptr);
    FinishLoads();
    return handle->template GetAsset<T>();
  }

 private:
  Engine::Handle<RQFrame::AssetService> assets_;
};

}  // namespace Testing
