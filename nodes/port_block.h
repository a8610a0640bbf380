#pragma once
// The 52-byte DMX port block: four 12-byte port records, a check word and
// two spare bytes. Node families use up to three of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tavrik {

namespace portrec {
constexpr std::size_t kMode = 0;      // 0 "Input", 1 "Output"
constexpr std::size_t kNet = 1;       // Port-Address bits 14..8
constexpr std::size_t kSubUni = 2;    // high nibble Sub-Net, low nibble Universe
constexpr std::size_t kFrameRate = 3;
constexpr std::size_t kMerge = 4;     // 0 "OFF", 1 "HTP", 2 "LTP", 3 "Backup"
constexpr std::size_t kProtocol = 5;  // carried over by the Art-Net pages
constexpr std::size_t kPortRdm = 6;   // carried over by the Art-Net pages
constexpr std::size_t kUnicast = 7;   // 0 off, 1 on
constexpr std::size_t kUnicastIp = 8; // 4 bytes, network order
constexpr std::size_t kSize = 12;
}  // namespace portrec

namespace portblock {
constexpr std::size_t kSlots = 4;
constexpr std::size_t kCheckWord = 48;  // over bytes 0..47
constexpr std::size_t kSpare = 50;      // carried over from the last read
constexpr std::size_t kSize = 52;
}  // namespace portblock

using PortBlock = std::array<std::uint8_t, portblock::kSize>;
static_assert(portrec::kUnicastIp + 4 == portrec::kSize);
static_assert(portblock::kSlots * portrec::kSize == portblock::kCheckWord);
static_assert(portblock::kCheckWord + 4 == portblock::kSize);

// The 12 bytes of record slot 0..3 (precondition: slot < 4).
std::span<std::uint8_t, portrec::kSize> portRecord(PortBlock& block, std::size_t slot);
std::span<const std::uint8_t, portrec::kSize> portRecord(const PortBlock& block, std::size_t slot);

// Stores the check word over bytes 0..47 at 48.
void sealPortBlock(PortBlock& block);

}  // namespace tavrik
