#include "cli/record_output.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "settings/device_text.h"
#include "core/catalogue.h"
#include "core/universe_text.h"

namespace tavrik::cli {

namespace {

constexpr std::size_t kColumns = 8;
using Row = std::array<std::string, kColumns>;

const Row kHeader = {"No.", "Device Type", "MAC", "IP Address", "Name", "Universe", "Uni_count", "Description"};

Row rowOf(std::size_t number, const SummaryInfo& r) {
  return {std::to_string(number),         modelName(r.typeCode()), r.macText(),     r.ipText(),
          escapedDeviceText(r.name()),    r.universeText(),       r.uniCountText(), escapedDeviceText(r.description())};
}

// Appends row to line, each cell padded to its column's width and two blanks
// between columns.
void appendRow(std::string& line, const Row& row, const std::array<std::size_t, kColumns>& widths) {
  for (std::size_t c = 0; c < kColumns; ++c) {
    line += row[c];
    if (c + 1 < kColumns) line.append(widths[c] - shownWidth(row[c]) + 2, ' ');
  }
  // The last column may be empty: no trailing blanks either way.
  line.erase(line.find_last_not_of(' ') + 1);
  line += '\n';
}

void widen(std::array<std::size_t, kColumns>& widths, const Row& row) {
  for (std::size_t c = 0; c < kColumns; ++c) widths[c] = std::max(widths[c], shownWidth(row[c]));
}

// Written a few rows at a time: a list of tens of thousands of devices is
// never held whole as text.
constexpr std::size_t kFlushBytes = 64 * 1024;

void flushWhenFull(std::ostream& out, std::string& text) {
  if (text.size() < kFlushBytes) return;
  out << text;
  text.clear();
}

// A string as a JSON value, quoted and escaped.
std::string jsonString(const std::string& text) { return nlohmann::json(text).dump(); }

// The universe as numbers, with the device list's text (unpadded) beside them.
std::string universeJson(std::uint32_t portAddress) {
  const UniverseTriple t = tripleOf(portAddress);
  return "{\"number\": " + std::to_string(portAddress + 1) + ", \"net\": " + std::to_string(t.net) +
         ", \"subnet\": " + std::to_string(t.subNet) + ", \"universe\": " + std::to_string(t.universe) +
         ", \"text\": " + jsonString(universeNumberText(portAddress)) + "}";
}

void appendJsonRecord(std::string& text, std::size_t number, const SummaryInfo& r) {
  const auto field = [&text](const char* name, const std::string& value, bool last = false) {
    text.append("    \"").append(name).append("\": ").append(value).append(last ? "\n" : ",\n");
  };
  text += "  {\n";
  field("no", std::to_string(number));
  field("type", jsonString(typeText(r.typeCode())));
  field("model", jsonString(modelName(r.typeCode())));
  field("mac", jsonString(r.macText()));
  field("ip", jsonString(r.ipText()));
  field("name", jsonString(jsonDeviceText(r.name())));
  field("universe", universeJson(r.portAddress()));
  field("uni_count", std::to_string(r.bytes[record::kUniCount]));
  field("description", jsonString(jsonDeviceText(r.description())));
  field("key", jsonString(r.keyHex()), true);
  text += "  }";
}

}  // namespace

std::string typeText(std::uint32_t typeCode) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", typeCode);
  return text;
}

// The widths come from a first pass over the rows, which are formatted
// again as they are written.
void printRecordTable(std::ostream& out, const std::vector<SummaryInfo>& records) {
  std::array<std::size_t, kColumns> widths{};
  widen(widths, kHeader);
  for (std::size_t i = 0; i < records.size(); ++i) widen(widths, rowOf(i + 1, records[i]));
  std::string text;
  appendRow(text, kHeader, widths);
  for (std::size_t i = 0; i < records.size(); ++i) {
    appendRow(text, rowOf(i + 1, records[i]), widths);
    flushWhenFull(out, text);
  }
  out << text;
}

// The layout of a JSON document dumped with an indent of 2, written record
// by record.
void printRecordJson(std::ostream& out, const std::vector<SummaryInfo>& records) {
  if (records.empty()) {
    out << "[]\n";
    return;
  }
  std::string text = "[\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) text += ",\n";
    appendJsonRecord(text, i + 1, records[i]);
    flushWhenFull(out, text);
  }
  text += "\n]\n";
  out << text;
}

}  // namespace tavrik::cli
