#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ContentFile.h"

namespace Engine {

struct Registration;

/// The asset that says which bundles each bundle depends on.
class BundleManifest final : public Asset {
 public:
  /// The direct dependencies of each bundle, by its name.
  using Graph = std::map<std::string, std::vector<std::string>>;

  /// The file from which a manifest named `name` loads.
  static ContentFile ToFile(const std::string& name, const Graph& graph);

  /// Directly or not, each once, nearest first, and never the bundle itself. Empty for an unknown name.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

 private:
  static const Registration registration_;

  /// A row is a bundle's name followed by those of its dependencies.
  using Rows = std::vector<std::vector<std::string>>;

  static Rows ToRows(const Graph& graph);
  Rows GetRows() const { return ToRows(graph_); }
  void SetRows(const Rows& rows);

  Graph graph_;
};

}  // namespace Engine
