#pragma once
// Keys and files the firmware tests make for themselves: a test key (RFC
// 6229's) and files of a chosen size in a temporary folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "firmware/packet_cipher.h"
#include "temp_folder.h"

namespace tavrik::test {

inline const PacketKey kTestKey = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                   0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};

// File byte k of every test file: not constant, not periodic in 256.
inline std::vector<std::uint8_t> fileBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k * 7 + 3 + k / 256);
  return bytes;
}

}  // namespace tavrik::test
