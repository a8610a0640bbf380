/*
 * Reads a comma-separated settings table into columns and rows. parsePlanTable first drops a UTF-8
 * byte-order mark. splitRecords then cuts the text into records, each tagged with the line it
 * starts on, and checkHeader checks the first record. Each following row must have exactly as many
 * cells as the header and a MAC in its first cell. The first error found stops the parse and
 * returns no table with a line-numbered message.
 */
#include "sitefile/plan_table.h"

#include <set>

namespace tavrik::site {

namespace {

struct Record {
  std::size_t line = 0;
  std::vector<std::string> fields;
};

// Splits the text into records of fields; "" or the error.
std::string splitRecords(std::string_view text, std::vector<Record>& records) {
  // Counts every newline, including those inside quoted cells, so each record keeps the line it
  // starts on.
  std::size_t line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    Record record{line, {}};
    std::string field;
    bool quoted = false;
    // Set once a quoted cell closes, so `"a"b` is refused.
    bool fieldStarted = false;  // a quoted field is closed: only a separator may follow
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (quoted) {
        // Inside quotes a doubled quote stands for one quote: `"say ""hi"""` reads as say "hi".
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
          fieldStarted = true;
        } else {
          if (c == '\n') ++line;
          field += c;
        }
      } else if (c == '"' && field.empty() && !fieldStarted) {
        quoted = true;
      } else if (c == ',') {
        record.fields.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
      } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
        i += c == '\r' ? 2 : 1;
        ++line;
        break;
      } else if (c == '"' || fieldStarted) {
        return "line " + std::to_string(line) + ": a quote inside an unquoted cell (quote the whole cell, \"\" for a quote)";
      } else {
        field += c;
      }
    }
    // The message gives the line where the record began, not the line where the text ran out.
    if (quoted) return "line " + std::to_string(record.line) + ": a quoted cell is never closed";
    record.fields.push_back(std::move(field));
    // An empty line yields one empty field and is skipped. A line holding only "," yields two
    // empty fields and is kept, so it fails the cell count.
    const bool blank = record.fields.size() == 1 && record.fields.front().empty();
    if (!blank) records.push_back(std::move(record));
  }
  return "";
}

std::string checkHeader(const Record& header) {
  // fields is never empty here, because splitRecords always pushes at least one field into each
  // record.
  if (header.fields.front() != "mac")
    return "line " + std::to_string(header.line) + ": the first column must be \"mac\", not \"" + header.fields.front() + "\"";
  std::set<std::string> seen;
  for (std::size_t c = 1; c < header.fields.size(); ++c) {
    const std::string& name = header.fields[c];
    if (name.empty()) return "line " + std::to_string(header.line) + ", column " + std::to_string(c + 1) + ": no setting name";
    if (!seen.insert(name).second) return "line " + std::to_string(header.line) + ": column " + name + " given twice";
  }
  return "";
}

}  // namespace

ParsedTable parsePlanTable(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // as spreadsheets save UTF-8
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::vector<Record> records;
  if (std::string error = splitRecords(text, records); !error.empty()) return {std::nullopt, error};
  if (records.empty()) return {std::nullopt, "the file is empty: expected a header starting with \"mac\""};
  if (std::string error = checkHeader(records.front()); !error.empty()) return {std::nullopt, error};
  PlanTable table;
  table.columns.assign(records.front().fields.begin() + 1, records.front().fields.end());
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    const std::string where = "line " + std::to_string(record.line);
    // A header "mac,a,b" needs exactly 3 cells in every row; missing trailing cells are not filled
    // in.
    if (record.fields.size() != table.columns.size() + 1) {
      return {std::nullopt, where + ": " + std::to_string(record.fields.size()) + " cells, the header has " +
                                std::to_string(table.columns.size() + 1)};
    }
    if (record.fields.front().empty()) return {std::nullopt, where + ", column mac: no MAC address"};
    TableRow row{record.line, record.fields.front(), {}};
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      // Empty cells are left out of the row, so an empty cell means the setting stays as it is.
      if (!record.fields[c + 1].empty()) row.cells.emplace_back(table.columns[c], record.fields[c + 1]);
    }
    table.rows.push_back(std::move(row));
  }
  return {std::move(table), ""};
}

}  // namespace tavrik::site
