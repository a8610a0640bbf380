// Site files as they come back to the workbench: exported, hand-edited,
// truncated or made up.
#include <string>

#include "fuzz/fuzz_support.h"
#include "sitefile/site_json.h"

namespace tavrik::fuzz {

namespace {

// Copies the characters one byte each, as a fuzz input would arrive.
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

// Two starting inputs: a document with one device that carries settings values and a raw port
// block, and a minimal one with an empty device list.
std::vector<Bytes> seeds() {
  return {text(R"({"format": "tavrik-site", "version": 1, "created": "2026-12-13T21:05:00Z", "devices": [
  {"key": "080000905a04025456000004",
   "record": "080000905a040254560000040a070004526967000000000000000000000000000000000000000000000000000000000001230008000000005374616765000000000000000000000000000000000000000000000000000000",
   "found": "2026-12-13T21:04:58Z", "interface": "127.0.0.1",
   "settings": {"error": "", "secrets": false, "info": {"firmware_version": "V1.0.3"},
                "values": [{"name": "basic.device_name", "value": "Rig", "enabled": true}],
                "blocks": {"ports1": "0100102801000000000000000100112801000000000000000100122801000000000000000100132801000000000000001234abcd"}}}
]})"),
          text(R"({"format": "tavrik-site", "version": 1, "devices": []})")};
}

}  // namespace tavrik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input is parsed exactly as given: no terminator is added and any byte value may appear.
  const tavrik::site::ParsedSite parsed =
      tavrik::site::parseSite(std::string_view(reinterpret_cast<const char*>(data), size));
  // What was read must write out and read back.
  if (parsed.ok && !tavrik::site::parseSite(tavrik::site::toJson(parsed.document)).ok) __builtin_trap();
  // Only a failed round trip stops the run; input that does not parse simply returns.
  return 0;
}
