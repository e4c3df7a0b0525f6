/*
 * Loads one authored table from JSON and reads its row by index and by name, with the table alive
 * and after it is destroyed.
 */
#include <gtest/gtest.h>

#include "foundation/collections/ScriptableTable.h"
#include "support/Content.h"

namespace {

std::shared_ptr<ScriptableTable> LoadTable() {
  const auto bundle = Testing::OpenBundle("tables", {{"Players.json", R"({
    "class": "ScriptableTable",
    "head": ["id", "name", "id", "score", "short"],
    "data": [{"param": [" 7 ", "Bob", "8", "1,234.5e1"]}]})"}});
  return bundle->LoadAsset<ScriptableTable>("Players");
}

TEST(ScriptableTable, AuthoredRowsAreReadByIndexAndByName) {
  const auto table = LoadTable();
  const auto& row = table->data.at(0);
  // Two columns are headed "id" and the first wins, giving 7 and not 8. The spaces around the 7
  // are ignored.
  EXPECT_EQ(row.GetInt("id"), 7);
  EXPECT_EQ(row["name"], "Bob");
  // The comma counts as a group separator: 1,234.5 times 10 is 12345. GetInt does not truncate
  // such text but gives 0.
  EXPECT_EQ(row.GetFloat("score"), 12345);
  EXPECT_EQ(row.GetInt("score"), 0);
  // Names are case-sensitive, "short" has a head but no param, and both indices are out of range,
  // so each part is empty.
  EXPECT_EQ(row["Name"] + row["short"] + row[-1] + row[4], "");
}

TEST(ScriptableTable, WithoutALiveTableOnlyIndicesWork) {
  const auto table = LoadTable();
  const auto row = table->data.at(0);
  table->DestroyNow();
  EXPECT_EQ(row["name"], "");
  EXPECT_EQ(row.GetInt(0), 7);
  EXPECT_EQ(ScriptableTable::ScriptableTableItem().GetInt("id"), 0);
}

}  // namespace
