// Fleet files as a technician might write them by hand.
#include <string>

#include "fuzz/fuzz_support.h"
#include "sim/fleet_file.h"

namespace tavrik::fuzz {

namespace {

// Copies the characters byte for byte with no trailing NUL, so a seed holds exactly the written
// text.
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

// The first seed wraps a devices array holding one fully filled entry, port blocks as hex strings
// and faults; the second is a bare array of sparser entries, one type written without 0x and one
// MAC separated by dashes.
std::vector<Bytes> seeds() {
  return {text(R"({"devices": [
  {"type": "0x90000008", "mac": "02:54:56:00:00:01", "ip": "192.168.0.50",
   "keyBytes": "5A01", "name": "Truss A", "description": "Front of house",
   "net": 1, "subUni": 35, "uniCount": 8, "serial": 20240001,
   "blocks": {"ports2": ["01 00 10 28 01 00 00 00 00 00 00 00",
                         "01 00 11 28 01 00 00 00 00 00 00 00",
                         "01 00 12 28 01 00 00 00 00 00 00 00",
                         "01 00 13 28 01 00 00 00 00 00 00 00",
                         "12 34 00 00"]},
   "faults": {"delayMs": 500, "wrongCode": true}}
]})"),
          text(R"([{"type": "12345678", "mac": "02-54-56-00-00-02", "ip": "10.0.0.9"},
  {"type": "0x80005350", "mac": "02:54:56:00:00:03", "ip": "10.0.0.10", "faults": {"silent": false}}])")};
}

}  // namespace tavrik::fuzz

// Only that parsing returns without crashing is checked; the result and the fleet are thrown away.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavrik::sim::Fleet fleet;
  tavrik::sim::parseFleet(std::string(reinterpret_cast<const char*>(data), size), &fleet);
  return 0;
}
