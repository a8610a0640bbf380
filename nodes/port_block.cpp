/*
 * Gives twelve-byte views of a port block's records and seals the block with its check word.
 */
#include "nodes/port_block.h"

#include "core/crc16.h"

namespace tavrik {

std::span<std::uint8_t, portrec::kSize> portRecord(PortBlock& block, std::size_t slot) {
  // Slot 3 covers bytes 36..47, ending just before the check word.
  return std::span(block).subspan(slot * portrec::kSize).first<portrec::kSize>();
}

std::span<const std::uint8_t, portrec::kSize> portRecord(const PortBlock& block, std::size_t slot) {
  return std::span(block).subspan(slot * portrec::kSize).first<portrec::kSize>();
}

void sealPortBlock(PortBlock& block) {
  putCheckWord(block, portblock::kCheckWord, portblock::kCheckWord);
}

}  // namespace tavrik
