#pragma once
// One simulated device: its 88-byte record, its settings blocks as raw
// bytes (device_blocks.h) and the faults it shows.
#include <cstdint>
#include <span>
#include <string>

#include "core/opcodes.h"
#include "core/summary_info.h"
#include "sim/device_blocks.h"
#include "sim/device_faults.h"

namespace tavrik::sim {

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
  DeviceBlocks blocks;
  DeviceFaults faults;

  // A device with plausible default blocks for its protocol family.
  static SimDevice fromIdentity(const DeviceIdentity& identity);

  ProtocolFamily family() const { return blocks.family(); }
  DeviceKey key() const { return record.key(); }

  // Replaces a block (with a block of the right size); the replacement is
  // also what restore-defaults returns to. False when the device has no
  // such block or the size is wrong.
  bool setInitialBlock(Opcode readOp, std::span<const std::uint8_t> bytes);

  // Takes a written block as the new block of readOp and lets the record
  // follow a network block (see the .cpp). False on a size mismatch.
  bool storeWritten(Opcode readOp, std::span<const std::uint8_t> bytes);

  // Back to the record and blocks the device started with.
  void restoreDefaults();
};

}  // namespace tavrik::sim
