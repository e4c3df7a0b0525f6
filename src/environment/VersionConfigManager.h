#pragma once

#include <optional>
#include <string>

#include "engine/loop/Steps.h"
#include "foundation/objects/Singleton.h"

namespace RQFrame {

/// Finds configuration files, and loads the JSON texts of configuration bundles. Main thread only.
class VersionConfigManager : public Singleton<VersionConfigManager> {
 public:
  /// Runs in a later frame, with nothing when the text could not be loaded.
  using TextCallback = Delegate<void(const std::optional<std::string>& text)>;

  /// The address, for the HTTP service, of the scrambled file under `prefix` ("/cfg/"): the downloaded copy if there
  /// is one, else the packaged one.
  std::string GetConfigPath(const std::string& prefix, const std::string& file_name) const;

  /// Loads the text `file_name` from its own bundle: "LEN" under "zone/" lies in "config/zone/len.json.quab".
  void LoadConfig(const std::string& prefix, const std::string& file_name, TextCallback callback) const;
  void LoadConfig(const std::string& file_name, TextCallback callback) const { LoadConfig("", file_name, callback); }
  /// The same as a routine that ends once the load has.
  Steps LoadConfigAsync(std::string file_name, TextCallback callback) const;
};

}  // namespace RQFrame
