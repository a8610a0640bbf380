#pragma once
// The 88-byte device record a device sends in search and query replies,
// kept exactly as received, with the text forms the lists show.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/request.h"

namespace tavrik {

namespace record {
constexpr std::size_t kTypeCode = 0;     // u32 little-endian
constexpr std::size_t kKeyBytes = 4;     // 2 bytes, carried in the key as received
constexpr std::size_t kMac = 6;          // 6 bytes in transmission order
constexpr std::size_t kIp = 12;          // network order; also the sort key
constexpr std::size_t kName = 16;        // 32-byte text
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kNet = 48;
constexpr std::size_t kSubUni = 49;      // high nibble Sub-Net, low nibble Universe
constexpr std::size_t kUniCount = 51;
constexpr std::size_t kDescription = 56; // 32-byte text
constexpr std::size_t kDescriptionSize = 32;
constexpr std::size_t kSize = 88;
}  // namespace record

// The record as the device sent it. (The devices' own name for it is
// _SUMMARYINFO, an identifier C++ reserves.)
struct SummaryInfo {
  std::array<std::uint8_t, record::kSize> bytes{};

  // From up to 88 bytes; missing bytes read as zero.
  static SummaryInfo fromBytes(std::span<const std::uint8_t> data);

  std::uint32_t typeCode() const;
  DeviceKey key() const;                 // bytes 0..11
  std::uint32_t sortKey() const;         // bytes 12..15 as u32 little-endian

  std::string macText() const;           // "00:0A:FF:10:20:3B"
  std::uint64_t macNumber() const;       // the same six bytes as one number: 0x000AFF10203B
  std::string ipText() const;            // "192.168.0.50"
  std::string name() const;              // up to the first NUL, at most 32 bytes
  std::string universeText() const;      // " 292 ( 01-2-3 )"
  std::uint32_t portAddress() const;     // Net * 256 + Sub-Uni: 291 for the universe above
  std::string uniCountText() const;      // "%d" of byte 51
  std::string description() const;
  std::string keyHex() const;            // 24 lower-case hex digits
};

}  // namespace tavrik
