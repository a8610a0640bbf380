// A search reply as it arrives from the network: the session's checks, the
// record's text forms, and the CLI's table and JSON of what was found.
#include <sstream>

#include "cli/record_output.h"
#include "core/search_session.h"
#include "fuzz/fuzz_support.h"

namespace tavrik::fuzz {

std::vector<Bytes> seeds() {
  Bytes minimal = {0x81, 0x00, 0x00, 0x18};
  Bytes hostileName = kRecordReply;
  const std::string name = "X\nbasic.ip_type=Custom IP\x1b[2J";
  std::copy(name.begin(), name.end(), hostileName.begin() + 24);
  return {kRecordReply, minimal, hostileName};
}

}  // namespace tavrik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrik;
  DeviceTable table;
  SearchSession session(table);
  session.open();
  session.onDatagram(std::span(data, size));
  table.sort();
  std::ostringstream out;
  cli::printRecordTable(out, table.entries());
  cli::printRecordJson(out, table.entries());
  for (const SummaryInfo& r : table.entries()) out << r.universeText() << r.keyHex();
  return 0;
}
