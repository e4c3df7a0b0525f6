#pragma once

#include <optional>
#include <string>

#include "base/Delegate.h"
#include "engine/loop/Steps.h"
#include "foundation/objects/Singleton.h"

namespace RQFrame {

/// Finds configuration files, and loads JSON texts from the configuration bundles. Main thread only.
class VersionConfigManager : public Singleton<VersionConfigManager> {
 public:
  /// Given null when the load has failed.
  using TextCallback = Delegate<void(const std::optional<std::string>& text)>;

  /// The address of a scrambled file in the folder `prefix` ("/cfg/"): the downloaded copy, else the packaged one.
  std::string GetConfigPath(const std::string& prefix, const std::string& fileName) const;

  /// Loads the text `fileName` from its own bundle, "config/PREFIXfilename.json.quab", and calls back in a later frame.
  void LoadConfig(const std::string& prefix, const std::string& fileName, TextCallback callback) const;
  void LoadConfig(const std::string& fileName, TextCallback callback) const;
  /// The same as a routine that ends when the load has.
  Steps LoadConfigAsync(std::string fileName, TextCallback callback) const;
};

}  // namespace RQFrame
