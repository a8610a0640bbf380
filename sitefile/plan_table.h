#pragma once
// A rig's settings as a spreadsheet: comma-separated values (RFC 4180
// quoting), a header whose first column is "mac" and whose others are
// setting names as `show` prints them, one device a row, an empty cell
// meaning "leave it as it is".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrik::site {

struct TableRow {
  std::size_t line = 0;  // where the row starts in the file, from 1
  std::string mac;       // as typed, never empty
  // (column name, cell) for each non-empty cell after the MAC, as typed.
  std::vector<std::pair<std::string, std::string>> cells;
};

struct PlanTable {
  std::vector<std::string> columns;  // after "mac"
  std::vector<TableRow> rows;
};

struct ParsedTable {
  std::optional<PlanTable> table;
  std::string error;  // "line 4, column basic.ip: ..." when table is empty
};

// The file's text as a table, checked whole: the header, the quoting,
// each row's number of cells, no column twice. The MACs are the caller's
// to check.
ParsedTable parsePlanTable(std::string_view text);

}  // namespace tavrik::site
