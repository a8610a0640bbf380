// The blocks of the serial device server and the Wi-Fi module against
// literal byte tables: each page shows what its golden block holds, and
// builds the same bytes back when nothing was edited.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/bytes.h"
#include "fake_server.h"
#include "tests/servers/server_golden.h"
#include "tests/servers/wifi_module_golden.h"
#include "servers/op_mode_page.h"
#include "servers/serial_page.h"
#include "servers/server_blocks.h"
#include "servers/server_network_page.h"
#include "servers/wireless_page.h"

namespace tavrik {
namespace {

using golden::asBlock;
using test::sameBytes;

// The 76-byte block is the whole reply with its 8-byte header, so decodeServerInfo reads each
// field at the offset server_golden.h gives it. The serial text is the four bytes at 8 read
// big-endian (0x01020304 = 16909060). Each MAC is its six bytes as upper-case hex pairs joined by
// hyphens, with the unused bytes before it left out.
TEST(ServerGoldenBlocks, InformationPanelShowsEveryField) {
  const DeviceInfo info = decodeServerInfo(asBlock<76>(golden::serverInfoReply()));
  EXPECT_EQ(info.serialText, "16909060");
  EXPECT_EQ(info.firmwareVersion, "V1.2");
  EXPECT_EQ(info.hardwareVersion, "HW-3");
  EXPECT_EQ(info.moduleName, "SORREL-10");
  EXPECT_EQ(info.nodeAMac, "00-1A-2B-3C-4D-5E");
  EXPECT_EQ(info.nodeBMac, "00-1A-2B-3C-4D-5F");
}

// Address type 1 leaves the address fields disabled, yet they still show the values read. build is
// handed the block as read, and that is how the 0xB7 bytes after the device name's NUL come back
// unchanged.
TEST(ServerGoldenBlocks, NetworkPageShowsAndRebuildsItsBlock) {
  const auto golden = asBlock<56>(golden::serverNetwork());
  ServerNetworkPageModel page;
  page.fill(golden);
  EXPECT_EQ(page.deviceName().text(), "SORREL-Lab");
  EXPECT_EQ(page.addressType(), 1);
  EXPECT_FALSE(page.addressesEnabled());
  EXPECT_EQ(page.address(ServerAddress::Ip).text(), "192.168.3.40");
  EXPECT_EQ(page.address(ServerAddress::Mask).text(), "255.255.254.0");
  EXPECT_EQ(page.address(ServerAddress::Gateway).text(), "192.168.3.1");
  EXPECT_EQ(page.address(ServerAddress::PrimaryDns).text(), "8.8.4.4");
  EXPECT_EQ(page.address(ServerAddress::AlternateDns).text(), "1.1.1.2");
  EXPECT_TRUE(sameBytes(page.build(golden), golden));
}

// The baud selection is a list index, not the code: code 12 lands on index 10, and that entry
// reads 9600. The data bits, stop bits and parity codes are shown as the same numbers as their
// indexes.
TEST(ServerGoldenBlocks, SerialPageShowsAndRebuildsItsBlock) {
  const auto golden = asBlock<16>(golden::serverSerial());
  SerialPageModel page;
  page.fill(golden);
  EXPECT_EQ(SerialPageModel::baudRateList()[static_cast<std::size_t>(page.baudRate())], "9600");
  EXPECT_EQ(page.dataBits(), 3);
  EXPECT_EQ(page.stopBits(), 1);
  EXPECT_EQ(page.parity(), 2);
  EXPECT_TRUE(sameBytes(page.build(golden), golden));
}

// Mode 2 also selects settings page 2. The padding words at 14 and 358 and the 0xC1 bytes after
// the first client target are not fields of the page, so the byte-for-byte rebuild shows that
// build keeps them from the block it is handed.
TEST(ServerGoldenBlocks, ModePageShowsEveryTextAndPortField) {
  const auto golden = asBlock<360>(golden::serverMode());
  OpModePageModel page;
  page.fill(golden);
  EXPECT_EQ(page.mode(), 2);
  EXPECT_EQ(page.visibleSettings(), 2);
  EXPECT_EQ(page.keepAlive(OpMode::RealCom).text(), "5");
  EXPECT_EQ(page.keepAlive(OpMode::TcpServer).text(), "7");
  EXPECT_EQ(page.keepAlive(OpMode::TcpClient).text(), "9");
  EXPECT_EQ(page.tcpServerPort().text(), "8080");
  EXPECT_EQ(page.tcpClientTargets().addresses[0].text(), "10.0.0.1");
  EXPECT_EQ(page.tcpClientTargets().addresses[1].text(), "plc.example");
  EXPECT_EQ(page.tcpClientTargets().ports[3].text(), "5003");
  EXPECT_EQ(page.udpTargets().addresses[0].text(), "239.1.1.1");
  EXPECT_EQ(page.udpTargets().addresses[3].text(), "10.1.0.4");
  EXPECT_EQ(page.udpTargets().ports[0].text(), "6000");
  EXPECT_EQ(page.udpListenPort().text(), "7000");
  // validate yields nothing when no field is refused. Otherwise the assertion stops the test, so
  // the byte comparison below runs only on an accepted page.
  ASSERT_FALSE(page.validate());
  EXPECT_TRUE(sameBytes(page.build(golden), golden));
}

// build takes no block here, so the spare key bytes, the word at 156 and the bytes after each NUL
// must come back from what fill was given.
TEST(ServerGoldenBlocks, WirelessPageShowsAndRebuildsItsBlock) {
  const auto golden = asBlock<228>(golden::serverWireless());
  WirelessPageModel page;
  page.fill(golden);
  EXPECT_EQ(page.ssid().text(), "Workshop-AP");
  EXPECT_EQ(page.mode(), 1);
  EXPECT_EQ(page.security(), 1);
  EXPECT_EQ(page.visibleSubPage(), SecuritySubPage::Wep);
  EXPECT_EQ(page.keySize(), 1);
  EXPECT_EQ(page.keyFormat(), 1);
  EXPECT_EQ(page.defaultKey(), 3);
  // 128-bit keys in HEX: 26 lower-case digits, two per key byte in byte order.
  EXPECT_EQ(page.keyText(0), "a1a2a3a4a5a6a7a8a9aaabacad");
  // Key 4's 128-bit slot at 88 + 16 × 3 = 136 holds 0xD1 to 0xDD, so with key size 1 the key texts
  // come from the 128-bit slots, not the 64-bit ones at 56.
  EXPECT_EQ(page.keyText(3), "d1d2d3d4d5d6d7d8d9dadbdcdd");
  // The cipher word holds 2 but shows as index 1, because a stored cipher code is its list index
  // plus one. The WPA2 passphrase is the text at 160.
  EXPECT_EQ(page.wpa(SecuritySubPage::Wpa).cipher, 1);
  EXPECT_EQ(page.wpa(SecuritySubPage::Wpa2).passphrase.reveal(), "correct horse");
  EXPECT_TRUE(sameBytes(page.build(), golden));
}

// The golden block holds 1 in mode, key size and key format alike: one
// word at a time shows that each choice reads its own offset.
TEST(ServerGoldenBlocks, EachWirelessChoiceHasItsOwnOffset) {
  struct Case {
    std::size_t offset;
    std::function<int(const WirelessPageModel&)> selection;
  } cases[] = {{36, [](const auto& p) { return p.mode(); }},      {40, [](const auto& p) { return p.security(); }},
               {44, [](const auto& p) { return p.keySize(); }},   {48, [](const auto& p) { return p.keyFormat(); }},
               {52, [](const auto& p) { return p.defaultKey(); }}};
  // Each pass zeroes the block, sets a single word to 1 and expects only the choice at that offset
  // to read 1. A choice that read a neighbour's word would show 1 in the wrong pass.
  for (const auto& one : cases) {
    ServerWirelessBlock block{};
    putU32BE(block, one.offset, 1);
    WirelessPageModel page;
    page.fill(block);
    for (const auto& other : cases) EXPECT_EQ(other.selection(page), other.offset == one.offset ? 1 : 0) << one.offset;
  }
}

// The golden block already carries its check word. Overwriting bytes 56 to 59 with 0x77 and
// sealing again must rebuild exactly those four bytes from bytes 0 to 55.
TEST(WifiModuleGoldenBlocks, SealsItsCheckWordOverBytes0To55) {
  const auto golden = asBlock<60>(golden::wifiModuleNetwork());
  auto block = golden;
  block[56] = block[57] = block[58] = block[59] = 0x77;
  sealWifiModuleBlock(block);
  EXPECT_TRUE(sameBytes(block, golden));
}

// The module's reply is 80 bytes and has its own decoder, but it fills the same DeviceInfo fields
// in the same text forms as the server's reply.
TEST(WifiModuleGoldenBlocks, InformationPanelShowsEveryField) {
  const DeviceInfo info = decodeDeviceInfo(asBlock<80>(golden::wifiModuleInfoReply()));
  EXPECT_EQ(info.serialText, "84281096");
  EXPECT_EQ(info.firmwareVersion, "W2.0");
  EXPECT_EQ(info.hardwareVersion, "RT-B");
  EXPECT_EQ(info.moduleName, "PAVO-WIFI");
  EXPECT_EQ(info.nodeAMac, "00-2A-3B-4C-5D-6E");
  EXPECT_EQ(info.nodeBMac, "00-2A-3B-4C-5D-6F");
}

}  // namespace
}  // namespace tavrik
