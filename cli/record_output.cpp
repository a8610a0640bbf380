#include "cli/record_output.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "settings/device_text.h"
#include "core/catalogue.h"

namespace tavrik::cli {

namespace {

constexpr std::size_t kColumns = 8;
using Row = std::array<std::string, kColumns>;

const Row kHeader = {"No.", "Device Type", "MAC", "IP Address", "Name", "Universe", "Uni_count", "Description"};

std::string typeText(std::uint32_t typeCode) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", typeCode);
  return text;
}

Row rowOf(std::size_t number, const SummaryInfo& r) {
  return {std::to_string(number),         modelName(r.typeCode()), r.macText(),     r.ipText(),
          escapedDeviceText(r.name()),    r.universeText(),       r.uniCountText(), escapedDeviceText(r.description())};
}

void printRow(std::ostream& out, const Row& row, const std::array<std::size_t, kColumns>& widths) {
  std::string line;
  for (std::size_t c = 0; c < kColumns; ++c) {
    line += row[c];
    if (c + 1 < kColumns) line += std::string(widths[c] - shownWidth(row[c]) + 2, ' ');
  }
  // The last column may be empty: no trailing blanks either way.
  line.erase(line.find_last_not_of(' ') + 1);
  out << line << '\n';
}

}  // namespace

void printRecordTable(std::ostream& out, const std::vector<SummaryInfo>& records) {
  std::vector<Row> rows{kHeader};
  for (std::size_t i = 0; i < records.size(); ++i) rows.push_back(rowOf(i + 1, records[i]));
  std::array<std::size_t, kColumns> widths{};
  for (const Row& row : rows) {
    for (std::size_t c = 0; c < kColumns; ++c) widths[c] = std::max(widths[c], shownWidth(row[c]));
  }
  for (const Row& row : rows) printRow(out, row, widths);
}

void printRecordJson(std::ostream& out, const std::vector<SummaryInfo>& records) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const SummaryInfo& r = records[i];
    list.push_back({{"no", i + 1},
                    {"type", typeText(r.typeCode())},
                    {"model", modelName(r.typeCode())},
                    {"mac", r.macText()},
                    {"ip", r.ipText()},
                    {"name", jsonDeviceText(r.name())},
                    {"universe", r.universeText()},
                    {"uni_count", r.bytes[record::kUniCount]},
                    {"description", jsonDeviceText(r.description())},
                    {"key", r.keyHex()}});
  }
  out << list.dump(2) << '\n';
}

}  // namespace tavrik::cli
