#pragma once
// The reply to OP_READ_INFO, kept whole (header included), and the texts
// the dialog's "Basic Information" panel shows from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrik {

namespace infoblock {
constexpr std::size_t kSerial = 8;     // u32 big-endian
constexpr std::size_t kFirmware = 12;  // 16-byte text
constexpr std::size_t kHardware = 28;  // 16-byte text
constexpr std::size_t kModule = 44;    // 16-byte text
constexpr std::size_t kTextSize = 16;
constexpr std::size_t kNodeAMac = 62;  // 6 bytes
constexpr std::size_t kNodeBMac = 70;  // 6 bytes
constexpr std::size_t kMacSize = 6;
constexpr std::size_t kSize = 80;
}  // namespace infoblock

// Offsets count from the start of the reply: bytes 0..7 are its header.
using DeviceInfoBlock = std::array<std::uint8_t, infoblock::kSize>;
static_assert(infoblock::kNodeBMac + infoblock::kMacSize + 4 == infoblock::kSize);

// The decoded fields, as the panel shows them.
struct DeviceInfo {
  std::uint32_t serialNumber = 0;
  std::string serialText;       // "%u"; the field is hidden but kept
  std::string firmwareVersion;  // up to the first NUL, at most 16 bytes
  std::string hardwareVersion;
  std::string moduleName;
  std::string nodeAMac;         // "00-1A-2B-3C-4D-5E"
  std::string nodeBMac;
};

// Decodes every field; neither the status byte nor any check word is examined.
DeviceInfo decodeDeviceInfo(const DeviceInfoBlock& block);

}  // namespace tavrik
