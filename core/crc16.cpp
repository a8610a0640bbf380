#include "core/crc16.h"

#include <array>

#include "core/bytes.h"

namespace tavrik {

namespace {

using Table = std::array<std::uint16_t, 256>;

// One 256-entry table of the reflected polynomial 0xA001.
constexpr Table makeTable() {
  Table table{};
  for (unsigned i = 0; i < 256; ++i) {
    std::uint16_t crc = static_cast<std::uint16_t>(i);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    table[i] = crc;
  }
  return table;
}

// Four bytes a step (slicing): table k holds a byte's remainder followed by
// k zero bytes, so a firmware file's thousands of packets cost a quarter
// of the lookups in sequence.
constexpr std::array<Table, 4> makeSlices() {
  std::array<Table, 4> slices{makeTable()};
  for (std::size_t k = 1; k < slices.size(); ++k) {
    for (unsigned i = 0; i < 256; ++i) {
      const std::uint16_t previous = slices[k - 1][i];
      slices[k][i] = static_cast<std::uint16_t>((previous >> 8) ^ slices[0][previous & 0xFF]);
    }
  }
  return slices;
}

constexpr auto kSlices = makeSlices();

}  // namespace

std::uint16_t crc16Modbus(std::span<const std::uint8_t> data) {
  std::uint32_t crc = 0xFFFF;
  std::size_t n = 0;
  for (; n + 4 <= data.size(); n += 4) {
    const std::uint32_t v = crc ^ (std::uint32_t{data[n]} | std::uint32_t{data[n + 1]} << 8 |
                                   std::uint32_t{data[n + 2]} << 16 | std::uint32_t{data[n + 3]} << 24);
    crc = kSlices[3][v & 0xFF] ^ kSlices[2][(v >> 8) & 0xFF] ^ kSlices[1][(v >> 16) & 0xFF] ^ kSlices[0][v >> 24];
  }
  for (; n < data.size(); ++n) crc = (crc >> 8) ^ kSlices[0][(crc ^ data[n]) & 0xFF];
  return static_cast<std::uint16_t>(crc);
}

void putCheckWord(std::span<std::uint8_t> buf, std::uint16_t count, std::size_t offset) {
  putU16BE(buf, offset, crc16Modbus(buf.first(count)));
}

}  // namespace tavrik
