/*
 * Registers the table and its rows for reflection, and reads cells by position or by column name.
 * A name becomes an index through the head of the table that the row points to, and numbers are
 * parsed from the text that `GetString` gives.
 */
#include "foundation/collections/ScriptableTable.h"

#include <algorithm>

#include "base/reflection/Register.h"
#include "base/text/NumberText.h"

using namespace Engine;
using Row = ScriptableTable::ScriptableTableItem;

RQ_CLASS(Row).Field("itemDescription", &Row::itemDescription).Field("table", &Row::table).Field("param", &Row::param);

RQ_CLASS(ScriptableTable, DataAsset)
    .Field("tableDescription", &ScriptableTable::tableDescription)
    .Field("head", &ScriptableTable::head)
    .Field("data", &ScriptableTable::data);

// A content file cannot refer to itself, so its rows leave `table` out.
void ScriptableTable::OnLoaded() {
  for (Row& row : data) {
    if (row.table.IsNull()) row.table = this;
  }
}

// The -1 that `ColumnOf` gives for an unknown name falls out of range here and reads as empty
// text, which the number forms turn into 0.
std::string Row::GetString(int index) const { return index >= 0 && index < std::ssize(param) ? param[index] : ""; }

int32_t Row::GetInt(int index) const { return TryParse<int32_t>(GetString(index)).value_or(0); }

float Row::GetFloat(int index) const { return TryParse<float>(GetString(index)).value_or(0); }

int Row::ColumnOf(std::string_view name) const {
  if (!table) return -1;
  const auto column = std::ranges::find(table->head, name);
  return column == table->head.end() ? -1 : static_cast<int>(column - table->head.begin());
}
