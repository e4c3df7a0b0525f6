#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/objects/Handle.h"
#include "engine/content/Asset.h"

/// An authored table of texts under column names. Reading never fails: whatever is missing or does not parse is "" or
/// 0. Main thread only.
///
///     {"class": "ScriptableTable", "head": ["id", "name"], "data": [{"param": ["7", "Bob"]}]}
class ScriptableTable : public Engine::DataAsset {
 public:
  /// One row.
  struct ScriptableTableItem {
    std::string itemDescription;
    /// Whose columns the names stand for. An authored row that names no other table gets the one that it is in; a row
    /// made in code has none, and can only be read by index.
    Engine::Handle<ScriptableTable> table;
    std::vector<std::string> param;

    std::string operator[](int index) const { return GetString(index); }
    std::string operator[](std::string_view name) const { return GetString(name); }

    std::string GetString(int index) const;
    int32_t GetInt(int index) const;
    float GetFloat(int index) const;

    /// From the first column of exactly that name.
    std::string GetString(std::string_view name) const { return GetString(ColumnOf(name)); }
    int32_t GetInt(std::string_view name) const { return GetInt(ColumnOf(name)); }
    float GetFloat(std::string_view name) const { return GetFloat(ColumnOf(name)); }

   private:
    int ColumnOf(std::string_view name) const;
  };

  std::string tableDescription;
  std::vector<std::string> head;
  std::vector<ScriptableTableItem> data;

 protected:
  void OnLoaded() override;
};
