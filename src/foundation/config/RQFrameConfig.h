#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/objects/Object.h"
#include "engine/math/Color.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class DownloadCacheInfo;

/// The priorities at which configuration classes are bound, from the lowest to the highest.
template <int Rank>
struct ConfigPriority : ConfigPriority<Rank - 1> {
  static constexpr int kRank = Rank;
};
template <>
struct ConfigPriority<0> {
  static constexpr int kRank = 0;
};

using PriorityBase = ConfigPriority<0>;
using Priority1 = ConfigPriority<1>;
using Priority2 = ConfigPriority<2>;
using Priority3 = ConfigPriority<3>;
using Priority4 = ConfigPriority<4>;
using Priority5 = ConfigPriority<5>;

/// The framework's configuration. An application overrides getters in a subclass, and binds that beside its code:
///
///     const bool kIsBound = RQFrameConfig::bindConfig<ClientConfig>(Priority2());
///
/// Any thread.
class RQFrameConfig : public Object {
 public:
  /// Made at first use from the class that is bound at the highest priority; this class has `PriorityBase`.
  static std::shared_ptr<RQFrameConfig> Instance();
  static void SetInstance(std::shared_ptr<RQFrameConfig> config);

  /// Gives whether the class is now the one with the highest priority.
  template <std::derived_from<RQFrameConfig> Config, std::derived_from<PriorityBase> Priority>
    requires std::derived_from<Priority5, Priority>
  static bool bindConfig(Priority) {
    return BindAt(Priority::kRank, []() -> std::shared_ptr<RQFrameConfig> { return New<Config>(); });
  }

  /// The text under `pathKey` in the key-value store, which is first given `defaut` when it has none. When the store
  /// fails, that is logged and the result is `defaut`.
  static std::string GetPath(const std::string& defaut, const std::string& pathKey);

  virtual std::string AppName() const { return "RQFrame_App"; }
  /// A resource version's code, divided by this, is its base version.
  virtual int32_t BaseVersionSpliter() const { return 100000; }

  /// The folder of everything that the client keeps, ending in "/". Made at first use; when it cannot be, the engine's
  /// temporary cache takes its place.
  virtual std::string AppStoragePath() const;
  virtual std::string LogFilePath() const { return AppStoragePath() + "LogTrace/"; }
  virtual std::string GetStreamingAssetsPathToUrl() const;
  virtual std::string ResBundlesFolder() const { return "vivaVived"; }
  virtual std::string CloudResBundleFolder() const { return "CloudBundles"; }
  virtual std::optional<std::string> DynamicAssetsFolder() const { return std::nullopt; }
  /// The cache of images that name none. Defined beside `DownloadCacheInfo`.
  virtual std::shared_ptr<DownloadCacheInfo> GetDefautCacheInfo() const;

  virtual bool ForceLoadfromResBundlesInEditor() const { return false; }
  virtual std::string EditorResBundleFileRelativePath() const;

  /// The height above which weaker devices lower their resolution.
  virtual int32_t ScreenDesignHeight() const { return 1280; }
  /// The greatest shader detail for each device tier.
  virtual int32_t ShaderLOD_High() const { return 800; }
  virtual int32_t ShaderLOD_Middle() const { return 500; }
  virtual int32_t ShaderLOD_Low() const { return 200; }

  /// For the translucent backgrounds of pop-ups.
  virtual Color AlphaBgColor() const { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  virtual bool IsNewAlphaBGMethod() const { return false; }

 private:
  static bool BindAt(int rank, std::shared_ptr<RQFrameConfig> (*factory)());

  mutable std::mutex storage_mutex_;
  mutable std::string storage_path_;
};

}  // namespace RQFrame
