#include "engine/bundles/BundleManifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS_PRIVATE(BundleManifest, Asset).Property("Rows", &BundleManifest::GetRows, &BundleManifest::SetRows).Private();

ContentFile BundleManifest::ToFile(const std::string& name, const Graph& graph) {
  const Json json = {{"class", ClassOf<BundleManifest>().FullName()}, {"Rows", ToRows(graph)}};
  return {.Path = name + ".json", .Data = ToBytes(json.dump())};
}

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> reached = {bundle};
  std::set<std::string> seen = {bundle};
  for (size_t next = 0; next < reached.size(); ++next) {
    const auto found = graph_.find(reached[next]);
    if (found == graph_.end()) continue;
    for (const std::string& dependency : found->second) {
      if (seen.insert(dependency).second) reached.push_back(dependency);
    }
  }
  return {reached.begin() + 1, reached.end()};
}

BundleManifest::Rows BundleManifest::ToRows(const Graph& graph) {
  Rows rows;
  for (const auto& [name, dependencies] : graph) {
    auto& row = rows.emplace_back(dependencies);
    row.insert(row.begin(), name);
  }
  return rows;
}

void BundleManifest::SetRows(const Rows& rows) {
  graph_.clear();
  for (const auto& row : rows) {
    if (!row.empty()) graph_[row.front()].assign(row.begin() + 1, row.end());
  }
}

}  // namespace Engine
