#pragma once
// One simulated device: its 88-byte record and its settings blocks as raw
// bytes, keyed by the opcode that reads them, plus the state it returns to
// on a restore-defaults command.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/opcodes.h"
#include "core/summary_info.h"
#include "sim/device_faults.h"

namespace tavrik::sim {

using Block = std::vector<std::uint8_t>;
using BlockMap = std::map<Opcode, Block>;

// What a fleet entry says of a device before its blocks are made.
struct DeviceIdentity {
  std::uint32_t typeCode = 0;
  std::uint8_t keyBytes[2] = {0, 0};
  std::uint8_t mac[6] = {};
  std::uint8_t ip[4] = {};
  std::string name;
  std::string description;
  std::uint8_t net = 0;
  std::uint8_t subUni = 0;
  std::uint8_t uniCount = 1;
  std::uint32_t serialNumber = 0;
};

struct SimDevice {
  SummaryInfo record;
  BlockMap blocks;
  SummaryInfo initialRecord;
  // The blocks restore-defaults returns to, kept only once the device has
  // been written: until then they are `blocks` themselves, and a fleet of
  // tens of thousands of devices holds its blocks once.
  BlockMap initialBlocks;
  DeviceFaults faults;

  // A device with plausible default blocks for its protocol family.
  static SimDevice fromIdentity(const DeviceIdentity& identity);

  ProtocolFamily family() const;
  DeviceKey key() const { return record.key(); }

  // Replaces a block (with a block of the right size); the replacement is
  // also what restore-defaults returns to. False when the device has no
  // such block or the size is wrong.
  bool setInitialBlock(Opcode readOp, const Block& bytes);

  // Takes a written block as the new block of readOp and lets the record
  // follow a network block (see the .cpp). False on a size mismatch.
  bool storeWritten(Opcode readOp, const Block& bytes);

  // Back to the record and blocks the device started with.
  void restoreDefaults();
};

// The read opcodes whose blocks a device of this family keeps.
std::vector<Opcode> readOpcodesOf(ProtocolFamily family);

// Body size of the block that readOp returns for the family, if it has one.
std::optional<std::size_t> blockSize(Opcode readOp, ProtocolFamily family);

// The read opcode whose block a write opcode replaces (7 -> 3 ... 10 -> 6).
std::optional<Opcode> readOpcodeForWrite(Opcode writeOp);

}  // namespace tavrik::sim
