#pragma once
// The size of each block a device type reads, and where in them a
// device keeps its identity (name, addresses) and its secrets (Wi-Fi keys
// and passphrases). The MAC addresses sit in the information reply, which
// is read only and never written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::site {

struct ByteRange {
  std::size_t offset;
  std::size_t size;
};

// The size of that block for the type; nullopt when it reads no such block.
std::optional<std::size_t> blockSize(std::uint32_t typeCode, std::string_view name);

// The bytes of a block that name the device and its addresses.
std::vector<ByteRange> identityRanges(std::uint32_t typeCode, std::string_view name);

// The bytes of a block that hold keys and passphrases.
std::vector<ByteRange> secretRanges(std::uint32_t typeCode, std::string_view name);

// Copies the ranges from one block into another of the same size.
void copyRanges(const std::vector<ByteRange>& ranges, const std::vector<std::uint8_t>& from,
                std::vector<std::uint8_t>& to);

}  // namespace tavrik::site
