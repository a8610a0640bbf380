#include "core/crc16.h"

#include <array>

#include "core/bytes.h"
#include "core/crc16_fold.h"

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

// Sixteen bytes a step (slicing): table k holds a byte's remainder followed
// by k zero bytes, so the sixteen lookups of a step are independent of one
// another. Where the processor folds (crc16_fold.h), the tables take only
// what is left of a long run.
constexpr std::size_t kStep = 16;

constexpr std::array<Table, kStep> makeSlices() {
  std::array<Table, kStep> slices{makeTable()};
  for (std::size_t k = 1; k < slices.size(); ++k) {
    for (unsigned i = 0; i < 256; ++i) {
      const std::uint16_t previous = slices[k - 1][i];
      slices[k][i] = static_cast<std::uint16_t>((previous >> 8) ^ slices[0][previous & 0xFF]);
    }
  }
  return slices;
}

constexpr auto kSlices = makeSlices();

// Takes data into crc, sixteen bytes a step, then the rest one at a time.
std::uint16_t takeBytes(std::uint32_t crc, std::span<const std::uint8_t> data) {
  std::size_t n = 0;
  for (; n + kStep <= data.size(); n += kStep) {
    const std::uint8_t* b = data.data() + n;
    // Written out: the compiler keeps a loop here, at twice the cost.
    crc = kSlices[15][(crc ^ b[0]) & 0xFF] ^ kSlices[14][(crc >> 8) ^ b[1]] ^ kSlices[13][b[2]] ^ kSlices[12][b[3]] ^
          kSlices[11][b[4]] ^ kSlices[10][b[5]] ^ kSlices[9][b[6]] ^ kSlices[8][b[7]] ^ kSlices[7][b[8]] ^
          kSlices[6][b[9]] ^ kSlices[5][b[10]] ^ kSlices[4][b[11]] ^ kSlices[3][b[12]] ^ kSlices[2][b[13]] ^
          kSlices[1][b[14]] ^ kSlices[0][b[15]];
  }
  for (; n < data.size(); ++n) crc = (crc >> 8) ^ kSlices[0][(crc ^ data[n]) & 0xFF];
  return static_cast<std::uint16_t>(crc);
}

constexpr std::uint16_t kInitial = 0xFFFF;

}  // namespace

std::uint16_t crc16Modbus(std::span<const std::uint8_t> data) {
  FoldedBytes folded;
  if (foldCheckWord(kInitial, data, &folded)) return takeBytes(0, folded);
  return crc16ModbusPortable(data);
}

std::uint16_t crc16ModbusPortable(std::span<const std::uint8_t> data) { return takeBytes(kInitial, data); }

void putCheckWord(std::span<std::uint8_t> buf, std::uint16_t count, std::size_t offset) {
  putU16BE(buf, offset, crc16Modbus(buf.first(count)));
}

}  // namespace tavrik
