/*
 * Keeps one simulated device's blocks, built from its seed and laid out per protocol family.
 * Nothing is allocated until a block is replaced or a writable view is asked for. Until then,
 * reads regenerate the factory defaults straight into the caller's buffer. Once allocated, the
 * buffer holds two copies of every block: the starting copy, then the current copy. restore()
 * copies the first over the second. Erased blocks are hidden by a bit mask, whatever bytes remain
 * stored.
 */
#include "sim/device_blocks.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/request.h"

namespace tavrik::sim {
namespace {

// This order fixes each block's position in the layout and its bit in erased_.
constexpr std::array kReadOps = {OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1, OP_READ_PORTS2, OP_READ_PORTS3};

std::optional<std::size_t> indexOf(Opcode readOp) {
  const auto it = std::find(kReadOps.begin(), kReadOps.end(), readOp);
  if (it == kReadOps.end()) return std::nullopt;
  return static_cast<std::size_t>(it - kReadOps.begin());
}

// Where each block of a family sits in the stored copies: one after the
// other in kReadOps order; size 0 where the family has no such block.
struct Layout {
  std::array<std::size_t, kReadOps.size()> offsets{};
  std::array<std::size_t, kReadOps.size()> sizes{};
  std::size_t total = 0;
};

// Offsets are a running total, so a block of size 0 takes no room: if the first block has size 0
// and the second 88, the second sits at 0 and the third at 88.
Layout layoutFor(ProtocolFamily family) {
  Layout layout;
  for (std::size_t i = 0; i < kReadOps.size(); ++i) {
    layout.offsets[i] = layout.total;
    layout.sizes[i] = blockSize(kReadOps[i], family).value_or(0);
    layout.total += layout.sizes[i];
  }
  return layout;
}

// Indexed by the family's enum value, so this list must follow the enum's order; .at throws
// std::out_of_range for any value past the fifth.
const Layout& layoutOf(ProtocolFamily family) {
  static const std::array kLayouts = {layoutFor(ProtocolFamily::Discovery), layoutFor(ProtocolFamily::DeviceList),
                                      layoutFor(ProtocolFamily::Node), layoutFor(ProtocolFamily::SerialServer),
                                      layoutFor(ProtocolFamily::WifiModule)};
  return kLayouts.at(static_cast<std::size_t>(family));
}

}  // namespace

// A source that never allocated yields a copy that still regenerates its defaults on read.
DeviceBlocks::DeviceBlocks(const DeviceBlocks& other)
    : seed_(other.seed_), family_(other.family_), erased_(other.erased_) {
  if (!other.stored_) return;
  stored_ = std::make_unique<std::uint8_t[]>(storedSize());
  std::copy_n(other.stored_.get(), storedSize(), stored_.get());
}

DeviceBlocks& DeviceBlocks::operator=(const DeviceBlocks& other) {
  // The buffer is duplicated in the copy constructor; assigning the temporary then takes it over.
  if (this != &other) *this = DeviceBlocks(other);
  return *this;
}

std::optional<DeviceBlocks::Place> DeviceBlocks::placeOf(Opcode readOp) const {
  const auto i = indexOf(readOp);
  // Bit i of erased_ hides the block at kReadOps index i.
  if (!i || ((erased_ >> *i) & 1u) != 0) return std::nullopt;
  const Layout& layout = layoutOf(family_);
  if (layout.sizes[*i] == 0) return std::nullopt;
  return Place{layout.offsets[*i], layout.sizes[*i]};
}

// Starting copies first, current copies after them.
std::size_t DeviceBlocks::storedSize() const { return 2 * layoutOf(family_).total; }

// Each block's defaults are written into the starting half, then duplicated into the current half,
// so both halves agree until one is replaced.
std::uint8_t* DeviceBlocks::stored() {
  if (stored_) return stored_.get();
  const Layout& layout = layoutOf(family_);
  stored_ = std::make_unique<std::uint8_t[]>(storedSize());
  for (std::size_t i = 0; i < kReadOps.size(); ++i) {
    if (layout.sizes[i] == 0) continue;
    const std::span<std::uint8_t> starting(stored_.get() + layout.offsets[i], layout.sizes[i]);
    writeDefaultBlock(seed_, family_, kReadOps[i], starting);
    std::copy(starting.begin(), starting.end(), stored_.get() + layout.total + layout.offsets[i]);
  }
  return stored_.get();
}

std::span<std::uint8_t> DeviceBlocks::current(const Place& place) {
  return {stored() + layoutOf(family_).total + place.offset, place.size};
}

std::optional<std::size_t> DeviceBlocks::size(Opcode readOp) const {
  const auto place = placeOf(readOp);
  if (!place) return std::nullopt;
  return place->size;
}

// Fails unless out is exactly the block's size. Without a buffer, the defaults come from the same
// writeDefaultBlock call that stored() would make.
bool DeviceBlocks::read(Opcode readOp, std::span<std::uint8_t> out) const {
  const auto place = placeOf(readOp);
  if (!place || out.size() != place->size) return false;
  if (stored_)
    std::copy_n(stored_.get() + layoutOf(family_).total + place->offset, place->size, out.begin());
  else
    writeDefaultBlock(seed_, family_, readOp, out);
  return true;
}

std::optional<Block> DeviceBlocks::find(Opcode readOp) const {
  const auto n = size(readOp);
  if (!n) return std::nullopt;
  Block block(*n);
  read(readOp, block);
  return block;
}

Block DeviceBlocks::at(Opcode readOp) const {
  auto block = find(readOp);
  if (!block) throw std::out_of_range("the simulated device has no such block");
  return std::move(*block);
}

// Opcodes outside kReadOps are ignored, and restore() leaves erased_ as it is.
void DeviceBlocks::erase(Opcode readOp) {
  if (const auto i = indexOf(readOp)) erased_ = static_cast<std::uint8_t>(erased_ | (1u << *i));
}

// Both halves change, so a later restore() returns to these bytes, not to the defaults.
bool DeviceBlocks::replaceStarting(Opcode readOp, std::span<const std::uint8_t> bytes) {
  const auto place = placeOf(readOp);
  if (!place || bytes.size() != place->size) return false;
  std::copy(bytes.begin(), bytes.end(), stored() + place->offset);
  std::copy(bytes.begin(), bytes.end(), current(*place).begin());
  return true;
}

// Only the current half changes. The returned view lets the caller keep editing the stored block.
// It is empty on a wrong size or a missing block.
std::span<std::uint8_t> DeviceBlocks::replaceCurrent(Opcode readOp, std::span<const std::uint8_t> bytes) {
  const auto place = placeOf(readOp);
  if (!place || bytes.size() != place->size) return {};
  const std::span<std::uint8_t> block = current(*place);
  std::copy(bytes.begin(), bytes.end(), block.begin());
  return block;
}

void DeviceBlocks::restore() {
  if (!stored_) return;
  const std::size_t total = layoutOf(family_).total;
  std::copy_n(stored_.get(), total, stored_.get() + total);
}

std::optional<std::size_t> blockSize(Opcode readOp, ProtocolFamily family) {
  auto entry = findOpcode(readOp, family);
  // The reply length includes the header: with an 8-byte header, a 96-byte reply gives an 88-byte
  // block. A reply no longer than the header gives no block.
  if (!entry || entry->replyLength <= header::kSize) return std::nullopt;
  return entry->replyLength - header::kSize;
}

std::optional<Opcode> readOpcodeForWrite(Opcode writeOp) {
  // Works only because the write opcodes from NETWORK to PORTS3 sit at one fixed distance from
  // their read opcodes.
  if (writeOp < OP_WRITE_NETWORK || writeOp > OP_WRITE_PORTS3) return std::nullopt;
  return static_cast<Opcode>(writeOp - (OP_WRITE_NETWORK - OP_READ_NETWORK));
}

}  // namespace tavrik::sim
