// The blocks of the serial device server and the Wi-Fi module against
// literal byte tables: each page shows what its golden block holds, and
// builds the same bytes back when nothing was edited.
#include <gtest/gtest.h>

#include <string>

#include "core/bytes.h"
#include "fake_server.h"
#include "servers/op_mode_page.h"
#include "servers/serial_page.h"
#include "servers/server_blocks.h"
#include "servers/server_network_page.h"
#include "servers/wireless_page.h"

namespace tavrik {
namespace {

using test::Bytes;
using test::sameBytes;

// Appends bytes to a golden block under construction.
void add(Bytes& b, std::initializer_list<std::uint8_t> bytes) { b.insert(b.end(), bytes); }
// Appends a text field: the text, then zeros up to its width.
void addText(Bytes& b, const std::string& text, std::size_t width) {
  b.insert(b.end(), text.begin(), text.end());
  b.insert(b.end(), width - text.size(), 0);
}

template <std::size_t N>
std::array<std::uint8_t, N> asBlock(const Bytes& b) {
  EXPECT_EQ(b.size(), N);
  std::array<std::uint8_t, N> block{};
  std::copy_n(b.begin(), std::min(N, b.size()), block.begin());
  return block;
}

Bytes goldenInfo() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x4C, 0x00, 0x00, 0x00, 0x00});  // reply header, length 76
  add(b, {0x01, 0x02, 0x03, 0x04});                          //  8 serial number 16909060
  addText(b, "V1.2", 16);                                    // 12 firmware version
  addText(b, "HW-3", 16);                                    // 28 hardware version
  addText(b, "SORREL-10", 16);                               // 44 module name
  add(b, {0xEE, 0xEE});                                      // 60 not used
  add(b, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});              // 62 LAN MAC
  add(b, {0xEE, 0xEE});                                      // 68 not used
  add(b, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5F});              // 70 wireless MAC
  return b;
}

Bytes goldenNetwork() {
  Bytes b;
  addText(b, "SORREL-Lab", 32);         //  0 device name
  add(b, {0x00, 0x00, 0x00, 0x01});     // 32 address type: DHCP
  add(b, {192, 168, 3, 40});            // 36 IP address
  add(b, {255, 255, 254, 0});           // 40 subnet mask
  add(b, {192, 168, 3, 1});             // 44 default gateway
  add(b, {8, 8, 4, 4});                 // 48 preferred DNS
  add(b, {1, 1, 1, 1});                 // 52 alternate DNS
  return b;
}

Bytes goldenSerial() {
  Bytes b;
  add(b, {0x00, 0x00, 0x00, 0x0C});  //  0 baud rate code 12: "9600"
  add(b, {0x00, 0x00, 0x00, 0x03});  //  4 data bits: "8"
  add(b, {0x00, 0x00, 0x00, 0x01});  //  8 stop bits: "2"
  add(b, {0x00, 0x00, 0x00, 0x02});  // 12 parity: "EVEN"
  return b;
}

Bytes goldenMode() {
  Bytes b;
  add(b, {0x00, 0x00, 0x00, 0x02});  //   0 operation mode: TCP client
  add(b, {0x00, 0x00, 0x00, 0x05});  //   4 real serial port keep-alive 5
  add(b, {0x00, 0x00, 0x00, 0x07});  //   8 TCP server keep-alive 7
  add(b, {0x1F, 0x90});              //  12 TCP server port 8080
  add(b, {0x00, 0x00});              //  14 padding
  add(b, {0x00, 0x00, 0x00, 0x09});  //  16 TCP client keep-alive 9
  addText(b, "10.0.0.1", 40);        //  20 TCP client target 1
  addText(b, "plc.example", 40);     //  60 target 2
  addText(b, "10.0.0.3", 40);        // 100 target 3
  addText(b, "10.0.0.4", 40);        // 140 target 4
  add(b, {0x13, 0x88, 0x13, 0x89, 0x13, 0x8A, 0x13, 0x8B});  // 180 ports 5000..5003
  addText(b, "239.1.1.1", 40);       // 188 UDP target 1
  addText(b, "10.1.0.2", 40);        // 228 target 2
  addText(b, "10.1.0.3", 40);        // 268 target 3
  addText(b, "10.1.0.4", 40);        // 308 target 4
  add(b, {0x17, 0x70, 0x17, 0x71, 0x17, 0x72, 0x17, 0x73});  // 348 ports 6000..6003
  add(b, {0x1B, 0x58});              // 356 UDP listen port 7000
  add(b, {0x00, 0x00});              // 358 padding
  return b;
}

Bytes goldenWireless() {
  Bytes b;
  addText(b, "Workshop-AP", 36);     //   0 SSID
  add(b, {0x00, 0x00, 0x00, 0x01});  //  36 wireless mode: station
  add(b, {0x00, 0x00, 0x00, 0x01});  //  40 security: WEP
  add(b, {0x00, 0x00, 0x00, 0x01});  //  44 key size: 128 bit
  add(b, {0x00, 0x00, 0x00, 0x01});  //  48 key format: HEX
  add(b, {0x00, 0x00, 0x00, 0x02});  //  52 default key: 3
  for (std::uint8_t n = 1; n <= 4; ++n) {  // 56 64-bit keys: 5 key bytes, 3 spare
    const auto k = static_cast<std::uint8_t>(0x10 * n);
    add(b, {static_cast<std::uint8_t>(k + 1), static_cast<std::uint8_t>(k + 2), static_cast<std::uint8_t>(k + 3),
            static_cast<std::uint8_t>(k + 4), static_cast<std::uint8_t>(k + 5), 0xE1, 0xE2, 0xE3});
  }
  for (std::uint8_t n = 1; n <= 4; ++n) {  // 88 128-bit keys: 13 key bytes, 3 spare
    for (std::uint8_t i = 0; i < 13; ++i) b.push_back(static_cast<std::uint8_t>(0x10 * (n + 9) + i + 1));
    add(b, {0xF1, 0xF2, 0xF3});
  }
  add(b, {0x00, 0x00, 0x00, 0x03});  // 152 cipher: TKIP and AES
  add(b, {0xC0, 0xFF, 0xEE, 0x01});  // 156 not changed by the workbench
  addText(b, "correct horse", 68);   // 160 passphrase
  return b;
}

Bytes goldenWifiModule() {
  Bytes b;
  addText(b, "RT5350-Lab", 32);      //  0 device name
  add(b, {0x11, 0x22, 0x33, 0x44});  // 32 kept as read
  add(b, {192, 168, 7, 50});         // 36 IP address
  add(b, {255, 255, 254, 0});        // 40 subnet mask
  add(b, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC});  // 44 kept as read
  add(b, {0xA3, 0xA8});              // 56 check word over 0..55, high byte first
  add(b, {0x00, 0x00});              // 58 zero
  return b;
}

TEST(ServerGoldenBlocks, InformationPanelShowsEveryField) {
  const DeviceInfo info = decodeServerInfo(asBlock<76>(goldenInfo()));
  EXPECT_EQ(info.serialText, "16909060");
  EXPECT_EQ(info.firmwareVersion, "V1.2");
  EXPECT_EQ(info.hardwareVersion, "HW-3");
  EXPECT_EQ(info.moduleName, "SORREL-10");
  EXPECT_EQ(info.nodeAMac, "00-1A-2B-3C-4D-5E");
  EXPECT_EQ(info.nodeBMac, "00-1A-2B-3C-4D-5F");
}

TEST(ServerGoldenBlocks, NetworkPageShowsAndRebuildsItsBlock) {
  const auto golden = asBlock<56>(goldenNetwork());
  ServerNetworkPageModel page;
  page.fill(golden);
  EXPECT_EQ(page.deviceName(), "SORREL-Lab");
  EXPECT_EQ(page.addressType(), 1);
  EXPECT_FALSE(page.addressesEnabled());
  EXPECT_EQ(ipv4Text(page.address(ServerAddress::Ip), 0), "192.168.3.40");
  EXPECT_EQ(ipv4Text(page.address(ServerAddress::Mask), 0), "255.255.254.0");
  EXPECT_EQ(ipv4Text(page.address(ServerAddress::Gateway), 0), "192.168.3.1");
  EXPECT_EQ(ipv4Text(page.address(ServerAddress::PrimaryDns), 0), "8.8.4.4");
  EXPECT_EQ(ipv4Text(page.address(ServerAddress::AlternateDns), 0), "1.1.1.1");
  EXPECT_TRUE(sameBytes(page.build(golden), golden));
}

TEST(ServerGoldenBlocks, SerialPageShowsAndRebuildsItsBlock) {
  const auto golden = asBlock<16>(goldenSerial());
  SerialPageModel page;
  page.fill(golden);
  EXPECT_EQ(SerialPageModel::baudRateList()[static_cast<std::size_t>(page.baudRate())], "9600");
  EXPECT_EQ(page.dataBits(), 3);
  EXPECT_EQ(page.stopBits(), 1);
  EXPECT_EQ(page.parity(), 2);
  EXPECT_TRUE(sameBytes(page.build(golden), golden));
}

TEST(ServerGoldenBlocks, ModePageShowsEveryTextAndPortField) {
  const auto golden = asBlock<360>(goldenMode());
  OpModePageModel page;
  page.fill(golden);
  EXPECT_EQ(page.mode(), 2);
  EXPECT_EQ(page.visibleSettings(), 2);
  EXPECT_EQ(page.keepAlive(OpMode::RealCom), "5");
  EXPECT_EQ(page.keepAlive(OpMode::TcpServer), "7");
  EXPECT_EQ(page.keepAlive(OpMode::TcpClient), "9");
  EXPECT_EQ(page.tcpServerPort(), "8080");
  EXPECT_EQ(page.tcpClientTargets().addresses[1], "plc.example");
  EXPECT_EQ(page.tcpClientTargets().ports[3], "5003");
  EXPECT_EQ(page.udpTargets().addresses[0], "239.1.1.1");
  EXPECT_EQ(page.udpTargets().ports[0], "6000");
  EXPECT_EQ(page.udpListenPort(), "7000");
  EXPECT_TRUE(sameBytes(page.build(golden), golden));
}

TEST(ServerGoldenBlocks, WirelessPageShowsAndRebuildsItsBlock) {
  const auto golden = asBlock<228>(goldenWireless());
  WirelessPageModel page;
  page.fill(golden);
  EXPECT_EQ(page.ssid(), "Workshop-AP");
  EXPECT_EQ(page.mode(), 1);
  EXPECT_EQ(page.security(), 1);
  EXPECT_EQ(page.visibleSubPage(), SecuritySubPage::Wep);
  EXPECT_EQ(page.keySize(), 1);
  EXPECT_EQ(page.keyFormat(), 1);
  EXPECT_EQ(page.defaultKey(), 2);
  // 128-bit keys in HEX: 26 lower-case digits, two per key byte in byte order.
  EXPECT_EQ(page.keyText(0), "a1a2a3a4a5a6a7a8a9aaabacad");
  EXPECT_EQ(page.wpa(SecuritySubPage::Wpa).cipher, 2);
  EXPECT_EQ(page.wpa(SecuritySubPage::Wpa2).passphrase, "correct horse");
  EXPECT_TRUE(sameBytes(page.build(), golden));
}

TEST(ServerGoldenBlocks, WifiModuleBlockSealsItsCheckWord) {
  const auto golden = asBlock<60>(goldenWifiModule());
  auto block = golden;
  block[56] = block[57] = block[58] = block[59] = 0x77;
  sealWifiModuleBlock(block);
  EXPECT_TRUE(sameBytes(block, golden));
}

}  // namespace
}  // namespace tavrik
