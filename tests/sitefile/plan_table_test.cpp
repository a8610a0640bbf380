// The CSV table of `apply`: what it reads and what it refuses.
#include <gtest/gtest.h>

#include "sitefile/plan_table.h"

namespace tavrik::site {
namespace {

TEST(PlanTable, ReadsQuotedCellsAndLeavesEmptyCellsOut) {
  // The text has leading bytes before the header that must not end up in the first column's name,
  // and lines ending in CRLF. Its rows hold a quoted cell with a comma and doubled quotes, a
  // dash-separated MAC with an empty cell, and a quoted cell spanning a newline, followed by one
  // blank line.
  const std::string text =
      "\xEF\xBB\xBF" "mac,basic.device_name,basic.ip\r\n"
      "02:54:56:00:00:01,\"Truss, left \"\"A\"\"\",10.0.0.1\r\n"
      "02-54-56-00-00-02,,10.0.0.2\r\n"
      "02:54:56:00:00:03,\"two\nlines\",\r\n"
      "\r\n";
  const ParsedTable parsed = parsePlanTable(text);
  ASSERT_TRUE(parsed.table) << parsed.error;
  const PlanTable& t = *parsed.table;
  // The mac column is not listed among the setting columns.
  EXPECT_EQ(t.columns, (std::vector<std::string>{"basic.device_name", "basic.ip"}));
  // The final blank line gives no row.
  ASSERT_EQ(t.rows.size(), 3u);
  using Cells = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(t.rows[0].cells, (Cells{{"basic.device_name", "Truss, left \"A\""}, {"basic.ip", "10.0.0.1"}}));
  // The MAC is kept as written, dashes included.
  EXPECT_EQ(t.rows[1].mac, "02-54-56-00-00-02");
  // An empty cell is left out of the row, not stored as "".
  EXPECT_EQ(t.rows[1].cells, (Cells{{"basic.ip", "10.0.0.2"}}));
  EXPECT_EQ(t.rows[2].cells, (Cells{{"basic.device_name", "two\nlines"}}));
  EXPECT_EQ(t.rows[2].line, 4u);
}

// Each bad table yields no table and an error naming the line, and where it matters the column.
TEST(PlanTable, RefusesABadTableNamingWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "the file is empty"},
      {"ip,basic.ip\n", "line 1: the first column must be \"mac\""},
      {"mac,basic.ip,basic.ip\n", "line 1: column basic.ip given twice"},
      {"mac,,basic.ip\n", "line 1, column 2: no setting name"},
      {"mac,basic.ip\n02:54:56:00:00:01\n", "line 2: 1 cells, the header has 2"},
      {"mac,basic.ip\n02:54:56:00:00:01,1,2\n", "line 2: 3 cells, the header has 2"},
      {"mac,basic.ip\n,10.0.0.1\n", "line 2, column mac: no MAC address"},
      {"mac,basic.device_name\n02:54:56:00:00:01,\"open\n", "line 2: a quoted cell is never closed"},
      {"mac,basic.device_name\n02:54:56:00:00:01,a\"b\n", "line 2: a quote inside an unquoted cell"},
      {"mac,basic.device_name\n02:54:56:00:00:01,\"a\"b\n", "line 2: a quote inside an unquoted cell"},
  };
  for (const Case& c : cases) {
    const ParsedTable parsed = parsePlanTable(c.text);
    EXPECT_FALSE(parsed.table) << c.text;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.text << " gave: " << parsed.error;
  }
}

}  // namespace
}  // namespace tavrik::site
