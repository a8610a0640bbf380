#pragma once
// A simulated device's settings blocks, one per read opcode of its family.
// Until one of them is written or replaced, each is made from the device's
// seed when asked for, so that a fleet of tens of thousands of devices
// holds no block bytes; the first change copies them into one flat
// allocation laid out per family (the starting blocks, then the current
// ones), which restore-defaults copies back.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/opcodes.h"
#include "sim/default_blocks.h"

namespace tavrik::sim {

using Block = std::vector<std::uint8_t>;

class DeviceBlocks {
 public:
  DeviceBlocks() = default;
  DeviceBlocks(const BlockSeed& seed, ProtocolFamily family) : seed_(seed), family_(family) {}
  DeviceBlocks(const DeviceBlocks& other);
  DeviceBlocks& operator=(const DeviceBlocks& other);
  DeviceBlocks(DeviceBlocks&&) noexcept = default;
  DeviceBlocks& operator=(DeviceBlocks&&) noexcept = default;

  const BlockSeed& seed() const { return seed_; }
  ProtocolFamily family() const { return family_; }

  // Size of the block that readOp returns; nullopt when the device has none.
  std::optional<std::size_t> size(Opcode readOp) const;
  // Copies the current block into out, which must be its size(); false
  // (out untouched) when the device has no such block.
  bool read(Opcode readOp, std::span<std::uint8_t> out) const;
  // A copy of the current block; nullopt when the device has none.
  std::optional<Block> find(Opcode readOp) const;
  // A copy of the current block; throws std::out_of_range when the device
  // has none, as a map's at() does (for tests that shape a fleet).
  Block at(Opcode readOp) const;
  // The device stops having the block: reads of it go unanswered.
  void erase(Opcode readOp);

  // Replaces the starting block and the current one. False when the device
  // has no such block or bytes is not its size.
  bool replaceStarting(Opcode readOp, std::span<const std::uint8_t> bytes);
  // Replaces the current block and returns its bytes, for the caller to
  // adjust; empty when the device has no such block or bytes is not its size.
  std::span<std::uint8_t> replaceCurrent(Opcode readOp, std::span<const std::uint8_t> bytes);
  // The current blocks become the starting ones again.
  void restore();

 private:
  struct Place {
    std::size_t offset = 0;
    std::size_t size = 0;
  };
  std::optional<Place> placeOf(Opcode readOp) const;
  std::size_t storedSize() const;
  std::uint8_t* stored();  // makes the copies on first use
  std::span<std::uint8_t> current(const Place& place);

  BlockSeed seed_;
  ProtocolFamily family_ = ProtocolFamily::Node;
  std::uint8_t erased_ = 0;  // a bit per read opcode
  // Null until the first change; then the starting blocks, then the current ones.
  std::unique_ptr<std::uint8_t[]> stored_;
};

// Body size of the block that readOp returns for the family, if it has one.
std::optional<std::size_t> blockSize(Opcode readOp, ProtocolFamily family);

// The read opcode whose block a write opcode replaces (7 -> 3 ... 10 -> 6).
std::optional<Opcode> readOpcodeForWrite(Opcode writeOp);

}  // namespace tavrik::sim
