#pragma once
// The devices' check word: CRC-16/MODBUS (reflected 0xA001, init 0xFFFF,
// no final xor), stored high byte first — unlike Modbus RTU frames.
#include <cstddef>
#include <cstdint>
#include <span>

namespace tavrik {

std::uint16_t crc16Modbus(std::span<const std::uint8_t> data);
// The same word by the tables alone, as on a processor without carry-less
// multiplication, whatever this one has.
std::uint16_t crc16ModbusPortable(std::span<const std::uint8_t> data);

// Computes the check word over bytes [0, count) of buf (count is a 16-bit
// quantity) and stores it high byte first at offset.
void putCheckWord(std::span<std::uint8_t> buf, std::uint16_t count, std::size_t offset);

}  // namespace tavrik
