#pragma once
// A family's fixed-size block and the byte vector the device-settings
// interface and the site file carry it in.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrik {

using BlockBytes = std::vector<std::uint8_t>;

// A block a family reads, as the site file names it ("info", "network",
// "ports1", "wireless", ...) with its size.
struct BlockShape {
  std::string name;
  std::size_t size;
};

template <std::size_t N>
std::vector<std::uint8_t> bytesOf(const std::array<std::uint8_t, N>& block) {
  return std::vector<std::uint8_t>(block.begin(), block.end());
}

// The bytes as a block, zero-filled or cut where sizes differ (callers
// compare sizes first).
template <class Block>
Block blockOf(const std::vector<std::uint8_t>& bytes) {
  Block block{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
  return block;
}

}  // namespace tavrik
