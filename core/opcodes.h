#pragma once
// The one table of every opcode the workbench sends over the device framing:
// request and reply lengths and time-outs, per protocol family.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tavrik {

enum Opcode : std::uint8_t {
  OP_SEARCH = 1,
  OP_QUERY_DEVICE = 2,
  OP_READ_NETWORK = 3,
  OP_READ_PORTS1 = 4,
  OP_READ_PORTS2 = 5,
  OP_READ_PORTS3 = 6,
  OP_WRITE_NETWORK = 7,
  OP_WRITE_PORTS1 = 8,
  OP_WRITE_PORTS2 = 9,
  OP_WRITE_PORTS3 = 10,
  OP_READ_INFO = 22,
  OP_APPLY = 126,
  OP_RESTORE_DEFAULTS = 127,
};

// Which devices speak a row of the table. The same opcode has other
// lengths for node families, the serial device server and the Wi-Fi module.
enum class ProtocolFamily { Discovery, DeviceList, Node, SerialServer, WifiModule };

enum class RequestForm {
  KeyedWithCheckWord,     // 24 bytes: header, key, check word over 0..19, two zeros
  KeyedWithoutCheckWord,  // 20 bytes: header, key
  KeyedWrite,             // header, key, body from offset 20
  Search,                 // header, then n keys (0..84)
};

struct OpcodeEntry {
  std::string_view name;     // "OP_READ_NETWORK"
  Opcode opcode;
  ProtocolFamily family;
  RequestForm form;
  std::uint16_t requestLength;  // total bytes; for the search, the length with no keys (8)
  std::uint8_t replyCode;       // replyCodeOf(opcode)
  std::uint16_t replyLength;    // total bytes of the expected reply
  int timeoutMs;                // 0 for the search (replies are taken as they come)
};

std::span<const OpcodeEntry> opcodeTable();

// The row for an opcode as a family speaks it; nullopt when that family never sends it.
std::optional<OpcodeEntry> findOpcode(Opcode op, ProtocolFamily family);

// The code a reply starts with: the opcode with bit 7 set, except that the
// device query is answered like a search, with 0x81.
constexpr std::uint8_t replyCodeOf(Opcode op) {
  return op == OP_QUERY_DEVICE ? std::uint8_t{0x81} : static_cast<std::uint8_t>(op | 0x80);
}

}  // namespace tavrik
