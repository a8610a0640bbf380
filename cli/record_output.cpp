#include "cli/record_output.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "settings/device_text.h"
#include "core/bytes.h"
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

constexpr char kLowerHex[] = "0123456789abcdef";

// The universe as numbers, with the device list's text (unpadded) beside them.
void appendUniverseJson(std::string& text, std::uint32_t portAddress) {
  const UniverseTriple t = tripleOf(portAddress);
  text.append("{\"number\": ").append(std::to_string(portAddress + 1));
  text.append(", \"net\": ").append(std::to_string(t.net));
  text.append(", \"subnet\": ").append(std::to_string(t.subNet));
  text.append(", \"universe\": ").append(std::to_string(t.universe));
  text.append(", \"text\": ");
  appendJsonString(text, universeNumberText(portAddress));
  text += '}';
}

void appendJsonRecord(std::string& text, std::size_t number, const SummaryInfo& r) {
  const auto name = [&text](const char* key) { text.append("    \"").append(key).append("\": "); };
  const auto string = [&](const char* key, std::string_view value) {
    name(key);
    appendJsonString(text, value);
    text += ",\n";
  };
  text += "  {\n";
  name("no");
  text.append(std::to_string(number)).append(",\n");
  string("type", typeText(r.typeCode()));
  string("model", modelName(r.typeCode()));
  string("mac", r.macText());
  string("ip", r.ipText());
  string("name", jsonDeviceText(r.name()));
  name("universe");
  appendUniverseJson(text, r.portAddress());
  text += ",\n";
  name("uni_count");
  text.append(std::to_string(r.bytes[record::kUniCount])).append(",\n");
  string("description", jsonDeviceText(r.description()));
  name("key");
  appendJsonString(text, r.keyHex());
  text += "\n  }";
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Runs of plain characters go in whole: most texts have nothing to escape.
    out.append(text, plainFrom, i - plainFrom);
    plainFrom = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out.append("\\u00").append(1, kLowerHex[c >> 4]).append(1, kLowerHex[c & 0x0F]);
    }
  }
  out.append(text, plainFrom, text.size() - plainFrom);
  out += '"';
}

std::string typeText(std::uint32_t typeCode) {
  std::string text = "0x";
  appendUpperHex(text, typeCode, 8);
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
