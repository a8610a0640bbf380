/*
 * Holds the one constant table of opcode rows. Each row pairs an opcode and a protocol family with
 * a request form, request and reply lengths, a reply code and a time-out. row() derives the reply
 * code from the opcode, so no row can carry a mismatched one. opcodeTable exposes the rows in
 * declaration order, and findOpcode looks a row up by opcode and family; an opcode appears once
 * for each family that sends it.
 */
#include "core/opcodes.h"

#include <array>

namespace tavrik {

namespace {

using F = ProtocolFamily;
using R = RequestForm;

// Takes the lengths without the reply code; the code is inserted between requestLength and
// replyLength to match the field order of OpcodeEntry.
constexpr OpcodeEntry row(std::string_view name, Opcode op, F family, R form, std::uint16_t requestLength,
                          std::uint16_t replyLength, int timeoutMs) {
  // For example, OP_READ_INFO (22) gets 22 | 0x80 = 0x96, while OP_QUERY_DEVICE gets 0x81, the
  // same code as the search.
  return {name, op, family, form, requestLength, replyCodeOf(op), replyLength, timeoutMs};
}

// One row per (opcode, family); write lengths are 20 plus the body.
constexpr std::array kOpcodes = {
    row("OP_SEARCH", OP_SEARCH, F::Discovery, R::Search, 8, 96, 0),
    row("OP_QUERY_DEVICE", OP_QUERY_DEVICE, F::DeviceList, R::KeyedWithCheckWord, 24, 96, 4000),
    row("OP_READ_NETWORK", OP_READ_NETWORK, F::Node, R::KeyedWithCheckWord, 24, 96, 3000),
    row("OP_READ_NETWORK", OP_READ_NETWORK, F::SerialServer, R::KeyedWithoutCheckWord, 20, 64, 3000),
    row("OP_READ_NETWORK", OP_READ_NETWORK, F::WifiModule, R::KeyedWithCheckWord, 24, 68, 3000),
    row("OP_READ_PORTS1", OP_READ_PORTS1, F::Node, R::KeyedWithCheckWord, 24, 60, 3000),
    row("OP_READ_PORTS1", OP_READ_PORTS1, F::SerialServer, R::KeyedWithoutCheckWord, 20, 236, 3000),
    row("OP_READ_PORTS2", OP_READ_PORTS2, F::Node, R::KeyedWithCheckWord, 24, 60, 3000),
    row("OP_READ_PORTS2", OP_READ_PORTS2, F::SerialServer, R::KeyedWithoutCheckWord, 20, 24, 3000),
    row("OP_READ_PORTS3", OP_READ_PORTS3, F::Node, R::KeyedWithCheckWord, 24, 60, 3000),
    row("OP_READ_PORTS3", OP_READ_PORTS3, F::SerialServer, R::KeyedWithoutCheckWord, 20, 368, 3000),
    row("OP_WRITE_NETWORK", OP_WRITE_NETWORK, F::Node, R::KeyedWrite, 108, 8, 3000),
    row("OP_WRITE_NETWORK", OP_WRITE_NETWORK, F::SerialServer, R::KeyedWrite, 76, 8, 3000),
    row("OP_WRITE_NETWORK", OP_WRITE_NETWORK, F::WifiModule, R::KeyedWrite, 80, 8, 3000),
    row("OP_WRITE_PORTS1", OP_WRITE_PORTS1, F::Node, R::KeyedWrite, 72, 8, 3000),
    row("OP_WRITE_PORTS1", OP_WRITE_PORTS1, F::SerialServer, R::KeyedWrite, 248, 8, 3000),
    row("OP_WRITE_PORTS2", OP_WRITE_PORTS2, F::Node, R::KeyedWrite, 72, 8, 3000),
    row("OP_WRITE_PORTS2", OP_WRITE_PORTS2, F::SerialServer, R::KeyedWrite, 36, 8, 3000),
    row("OP_WRITE_PORTS3", OP_WRITE_PORTS3, F::Node, R::KeyedWrite, 72, 8, 3000),
    row("OP_WRITE_PORTS3", OP_WRITE_PORTS3, F::SerialServer, R::KeyedWrite, 380, 8, 3000),
    row("OP_READ_INFO", OP_READ_INFO, F::Node, R::KeyedWithCheckWord, 24, 80, 3000),
    row("OP_READ_INFO", OP_READ_INFO, F::SerialServer, R::KeyedWithoutCheckWord, 20, 76, 3000),
    row("OP_READ_INFO", OP_READ_INFO, F::WifiModule, R::KeyedWithCheckWord, 24, 80, 3000),
    row("OP_APPLY", OP_APPLY, F::Node, R::KeyedWithCheckWord, 24, 8, 3000),
    row("OP_RESTORE_DEFAULTS", OP_RESTORE_DEFAULTS, F::Node, R::KeyedWithCheckWord, 24, 8, 3000),
};

}  // namespace

// The span views the static array, so it stays valid for the whole program and lists rows in table
// order.
std::span<const OpcodeEntry> opcodeTable() { return kOpcodes; }

// A linear scan in which the first matching row wins, so a second row with the same opcode and
// family could never be found. For example, OP_APPLY with SerialServer gives nullopt, because only
// the Node family has that row.
std::optional<OpcodeEntry> findOpcode(Opcode op, ProtocolFamily family) {
  for (const OpcodeEntry& entry : kOpcodes) {
    if (entry.opcode == op && entry.family == family) return entry;
  }
  return std::nullopt;
}

}  // namespace tavrik
