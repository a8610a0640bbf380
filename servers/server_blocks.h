#pragma once
// The blocks of the serial device server family and of the Wi-Fi module,
// carried whole as the devices store them, with one offset table each.
// Numbers are big-endian, addresses in network order, texts 8-bit and
// NUL-terminated within their field.
#include <array>
#include <cstddef>
#include <cstdint>

#include "settings/device_info_block.h"

namespace tavrik {

// The serial device server's information reply (header included): the node
// information block without its last four bytes. Offsets are those of
// infoblock; kNodeAMac is the LAN MAC, kNodeBMac the wireless MAC.
namespace serverinfo {
constexpr std::size_t kSize = 76;
}  // namespace serverinfo
using ServerInfo = std::array<std::uint8_t, serverinfo::kSize>;
static_assert(infoblock::kNodeBMac + infoblock::kMacSize == serverinfo::kSize);

namespace servernet {
constexpr std::size_t kName = 0;  // 32-byte text
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kAddressType = 32;  // u32: 0 static, 1 DHCP
constexpr std::size_t kIp = 36;
constexpr std::size_t kMask = 40;
constexpr std::size_t kGateway = 44;
constexpr std::size_t kPrimaryDns = 48;
constexpr std::size_t kAlternateDns = 52;
constexpr std::size_t kSize = 56;
}  // namespace servernet
using ServerNetworkBlock = std::array<std::uint8_t, servernet::kSize>;
static_assert(servernet::kAlternateDns + 4 == servernet::kSize);

namespace servermode {
constexpr std::size_t kMode = 0;  // u32, 0..3
constexpr std::size_t kRealComKeepAlive = 4;
constexpr std::size_t kTcpServerKeepAlive = 8;
constexpr std::size_t kTcpServerPort = 12;  // u16
constexpr std::size_t kPadding1 = 14;       // u16, 0 in a built block
constexpr std::size_t kTcpClientKeepAlive = 16;
constexpr std::size_t kTcpClientTargets = 20;  // four 40-byte texts
constexpr std::size_t kTcpClientPorts = 180;   // four u16
constexpr std::size_t kUdpTargets = 188;       // four 40-byte texts
constexpr std::size_t kUdpPorts = 348;         // four u16
constexpr std::size_t kUdpListenPort = 356;    // u16
constexpr std::size_t kPadding2 = 358;         // u16, 0 in a built block
constexpr std::size_t kTargetSize = 40;
constexpr std::size_t kTargetCount = 4;
constexpr std::size_t kSize = 360;
}  // namespace servermode
using ServerModeBlock = std::array<std::uint8_t, servermode::kSize>;
static_assert(servermode::kTcpClientTargets + servermode::kTargetCount * servermode::kTargetSize ==
              servermode::kTcpClientPorts);
static_assert(servermode::kTcpClientPorts + 2 * servermode::kTargetCount == servermode::kUdpTargets);
static_assert(servermode::kUdpTargets + servermode::kTargetCount * servermode::kTargetSize == servermode::kUdpPorts);
static_assert(servermode::kPadding2 + 2 == servermode::kSize);

namespace serverserial {
constexpr std::size_t kBaudCode = 0;  // list position + 2
constexpr std::size_t kDataBits = 4;
constexpr std::size_t kStopBits = 8;
constexpr std::size_t kParity = 12;
constexpr std::size_t kSize = 16;
}  // namespace serverserial
using ServerSerialBlock = std::array<std::uint8_t, serverserial::kSize>;
static_assert(serverserial::kParity + 4 == serverserial::kSize);

namespace serverwireless {
constexpr std::size_t kSsid = 0;  // 36-byte text
constexpr std::size_t kSsidSize = 36;
constexpr std::size_t kMode = 36;        // u32: 0 access point, 1 station
constexpr std::size_t kSecurity = 40;    // u32: 0 none, 1 WEP, 2 WPA, 3 WPA2
constexpr std::size_t kKeySize = 44;     // u32: 0 64-bit, 1 128-bit
constexpr std::size_t kKeyFormat = 48;   // u32: 0 ASCII, 1 HEX
constexpr std::size_t kDefaultKey = 52;  // u32: 0..3
constexpr std::size_t kKeys64 = 56;      // four 8-byte slots, 5 key bytes each
constexpr std::size_t kKeys64Slot = 8;
constexpr std::size_t kKeys64Length = 5;
constexpr std::size_t kKeys128 = 88;     // four 16-byte slots, 13 key bytes each
constexpr std::size_t kKeys128Slot = 16;
constexpr std::size_t kKeys128Length = 13;
constexpr std::size_t kCipher = 152;     // u32: 1 TKIP, 2 AES, 3 both
constexpr std::size_t kUnused = 156;     // u32, sent as read
constexpr std::size_t kPassphrase = 160; // 68-byte text
constexpr std::size_t kPassphraseSize = 68;
constexpr std::size_t kKeyCount = 4;
constexpr std::size_t kSize = 228;
}  // namespace serverwireless
using ServerWirelessBlock = std::array<std::uint8_t, serverwireless::kSize>;
static_assert(serverwireless::kKeys64 + serverwireless::kKeyCount * serverwireless::kKeys64Slot ==
              serverwireless::kKeys128);
static_assert(serverwireless::kKeys128 + serverwireless::kKeyCount * serverwireless::kKeys128Slot ==
              serverwireless::kCipher);
static_assert(serverwireless::kPassphrase + serverwireless::kPassphraseSize == serverwireless::kSize);

namespace wifinet {
constexpr std::size_t kName = 0;  // 32-byte text
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kKept1 = 32;  // 4 bytes, sent as read
constexpr std::size_t kIp = 36;
constexpr std::size_t kMask = 40;
constexpr std::size_t kKept2 = 44;  // 12 bytes, sent as read
constexpr std::size_t kKept2Size = 12;
constexpr std::size_t kCheckWord = 56;  // over bytes 0..55
constexpr std::size_t kSpare = 58;      // two zero bytes
constexpr std::size_t kSize = 60;
}  // namespace wifinet
using WifiModuleNetworkBlock = std::array<std::uint8_t, wifinet::kSize>;
static_assert(wifinet::kKept2 + wifinet::kKept2Size == wifinet::kCheckWord);
static_assert(wifinet::kSpare + 2 == wifinet::kSize);

// Decodes the information panel's fields (nodeAMac is the LAN MAC,
// nodeBMac the wireless MAC).
DeviceInfo decodeServerInfo(const ServerInfo& info);

// Stores the Wi-Fi module block's check word over bytes 0..55 at 56 and
// zeros at 58 and 59.
void sealWifiModuleBlock(WifiModuleNetworkBlock& block);

}  // namespace tavrik
