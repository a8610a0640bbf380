// Rig tables for `apply` as spreadsheets save them, hand-edited, cut short
// or made up: the CSV reader must refuse or read them whole.
#include <string>

#include "fuzz/fuzz_support.h"
#include "sitefile/plan_table.h"

namespace tavrik::fuzz {

namespace {

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

std::vector<Bytes> seeds() {
  return {text("mac,basic.device_name,basic.nodeA.ip,nodeA.port1.universe\r\n"
               "02:54:56:00:00:04,\"Truss 1, left \"\"A\"\"\",10.9.0.10,\r\n"
               "02-54-56-00-00-05,,10.9.0.11,16\r\n"),
          text("\xEF\xBB\xBFmac,basic.device_name\n02:54:56:00:00:04,\"two\nlines\"\n\n"),
          text("mac,basic.ip\n02:54:56:00:00:04,\"open\n")};
}

}  // namespace tavrik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parsed = tavrik::site::parsePlanTable(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.table) {
    if (parsed.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  std::size_t lastLine = 1;
  for (const tavrik::site::TableRow& row : parsed.table->rows) {
    // Rows come in file order, each with its MAC and no more cells than columns.
    if (row.line <= lastLine || row.mac.empty() || row.cells.size() > parsed.table->columns.size()) __builtin_trap();
    lastLine = row.line;
  }
  return 0;
}
