#include "sim/family_blocks.h"

#include <algorithm>

namespace tavrik::sim {
namespace {

constexpr std::uint32_t kGannetEm = 0x90000031;
constexpr std::uint32_t kGannet8Strip = 0x80000009;
constexpr std::uint32_t kLyra = 0xA0000001;
constexpr std::uint32_t kRill = 0xA0000002;
constexpr std::uint32_t kBrisa = 0xFF000001;

// Kling-Net layout (port block 2 of the Gannet-EM): sizes little-endian.
namespace kling {
constexpr std::size_t kWidth = 0, kHeight = 2, kColors = 4;
}
// Strip layout (port block 3; the Lyra keeps 4, 25 and 26 in port block 2).
namespace strip {
constexpr std::size_t kSubUni = 2, kNet = 3, kUnisPerPort = 4, kPortsOffered = 25, kPortCount = 26;
}
// LED bar settings (port block 2 of the BrisaHub).
namespace bar {
constexpr std::size_t kAddress = 0, kChannelMode = 4, kRunMode = 5, kProgram = 6, kSpeed = 7, kSound = 9;
}
// Slot 0 of a port record block.
namespace slot0 {
constexpr std::size_t kMode = 0, kNet = 1, kSubUni = 2, kFrameRate = 3, kMerge = 4;
}

using Block = std::span<std::uint8_t>;

void putLE16(Block b, std::size_t off, std::uint16_t v) {
  b[off] = static_cast<std::uint8_t>(v);
  b[off + 1] = static_cast<std::uint8_t>(v >> 8);
}

void clear(Block b) { std::fill(b.begin(), b.end(), std::uint8_t{0}); }

void stripLayout(Block b, std::uint8_t unisPerPort, std::uint8_t offered, std::uint8_t used) {
  b[strip::kUnisPerPort] = unisPerPort;
  b[strip::kPortsOffered] = offered;
  b[strip::kPortCount] = used;
}

void klingNet(Block b) {
  clear(b);
  putLE16(b, kling::kWidth, 320);
  putLE16(b, kling::kHeight, 24);
  b[kling::kColors] = 1;  // RGBW
}

void stripBlock(Block b) {
  clear(b);
  b[strip::kSubUni] = 0x10;
  b[strip::kNet] = 0x01;
  stripLayout(b, 1, 8, 4);  // 2 universes per port, 4 of 8 ports
}

void lyraOutput(Block b) {
  b[slot0::kMode] = 1;
  b[slot0::kNet] = 0;
  b[slot0::kSubUni] = 0x20;
  b[slot0::kFrameRate] = 35;
  b[slot0::kMerge] = 0;
}

void barSettings(Block b) {
  clear(b);
  putLE16(b, bar::kAddress, 101);
  b[bar::kChannelMode] = 2;
  b[bar::kRunMode] = 2;  // Auto mode
  b[bar::kProgram] = 5;
  b[bar::kSpeed] = 3;
  b[bar::kSound] = 4;
}

}  // namespace

void shapeFamilyBlock(std::uint32_t typeCode, Opcode readOp, std::span<std::uint8_t> block) {
  switch (typeCode) {
    case kGannetEm:
      if (readOp == OP_READ_PORTS2) klingNet(block);
      break;
    case kGannet8Strip:
    case kRill:
      if (readOp == OP_READ_PORTS3) stripBlock(block);
      break;
    case kLyra:
      if (readOp == OP_READ_PORTS1) lyraOutput(block);
      if (readOp == OP_READ_PORTS2) {
        clear(block);
        stripLayout(block, 3, 6, 2);  // 4 universes per port, 2 of 6 ports
      }
      break;
    case kBrisa:
      if (readOp == OP_READ_PORTS2) barSettings(block);
      break;
    default: break;
  }
}

}  // namespace tavrik::sim
