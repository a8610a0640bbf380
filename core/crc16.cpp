#include "core/crc16.h"

#include <array>

#include "core/bytes.h"

namespace tavrik {

namespace {

// One 256-entry table of the reflected polynomial 0xA001.
constexpr std::array<std::uint16_t, 256> makeTable() {
  std::array<std::uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    std::uint16_t crc = static_cast<std::uint16_t>(i);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    table[i] = crc;
  }
  return table;
}

constexpr auto kTable = makeTable();

}  // namespace

std::uint16_t crc16Modbus(std::span<const std::uint8_t> data) {
  std::uint16_t crc = 0xFFFF;
  for (std::uint8_t byte : data) {
    crc = static_cast<std::uint16_t>((crc >> 8) ^ kTable[(crc ^ byte) & 0xFF]);
  }
  return crc;
}

void putCheckWord(std::span<std::uint8_t> buf, std::uint16_t count, std::size_t offset) {
  putU16BE(buf, offset, crc16Modbus(buf.first(count)));
}

}  // namespace tavrik
