// The page rules of the serial device server's four pages: the baud code
// offset, list values outside their lists, the lenient numbers of the
// operation mode page, the WEP key texts and the cipher source.
#include <gtest/gtest.h>

#include <string>

#include "core/bytes.h"
#include "fake_server.h"
#include "servers/decimal_text.h"
#include "servers/op_mode_page.h"
#include "servers/serial_page.h"
#include "servers/server_network_page.h"
#include "servers/wep_key.h"
#include "servers/wireless_page.h"

namespace tavrik {
namespace {

using test::sameBytes;

ServerSerialBlock serialBlock(std::uint32_t baud, std::uint32_t data, std::uint32_t stop, std::uint32_t parity) {
  ServerSerialBlock b{};
  putU32BE(b, 0, baud);
  putU32BE(b, 4, data);
  putU32BE(b, 8, stop);
  putU32BE(b, 12, parity);
  return b;
}

TEST(SerialPage, BaudCodesOutsideTheListShowNoSelectionAndGoBackAsRead) {
  struct Case {
    std::uint32_t code;
    int selection;
  } cases[] = {{0, -1}, {1, -1}, {2, 0}, {12, 10}, {17, 15}, {18, -1}, {0xFFFFFFFF, -1}};
  for (const auto& c : cases) {
    const auto asRead = serialBlock(c.code, 3, 0, 7);
    SerialPageModel page;
    page.fill(asRead);
    EXPECT_EQ(page.baudRate(), c.selection) << "code " << c.code;
    EXPECT_EQ(page.parity(), -1) << "parity 7 is off the list";
    EXPECT_TRUE(sameBytes(page.build(asRead), asRead)) << "code " << c.code;
  }
}

TEST(SerialPage, ChoicesGoOutAsTheirCodes) {
  const auto asRead = serialBlock(12, 3, 0, 0);
  SerialPageModel page;
  page.fill(asRead);
  page.setBaudRate(15);  // "230400"
  EXPECT_EQ(getU32BE(page.build(asRead), 0), 17u);
  page.fill(asRead);
  page.setParity(2);  // "EVEN": only the last field changes
  EXPECT_TRUE(sameBytes(page.build(asRead), serialBlock(12, 3, 0, 2)));
}

TEST(DecimalText, ReadsTheLeadingNumberLeniently) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {{"120", 120}, {"", 0},          {"abc", 0},           {"  -5x", -5},
               {"+7", 7},    {"70000", 70000}, {"99999999999", 2147483647}, {"-99999999999", -2147483648LL}};
  for (const auto& c : cases) EXPECT_EQ(leadingDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(OpModePage, BuildsFromZerosWithLenientNumbersAndCutTargets) {
  ServerModeBlock asRead{};
  asRead.fill(0x5A);  // padding and everything else non-zero as read
  putU32BE(asRead, 0, 1);
  OpModePageModel page;
  page.fill(asRead);
  page.keepAlive(OpMode::TcpServer) = "120";  // above the hint, sent anyway
  page.keepAlive(OpMode::RealCom) = "";
  page.keepAlive(OpMode::TcpClient) = "ten";
  page.tcpServerPort() = "70000";
  page.udpTargets().addresses[2] = std::string(45, 'h');
  const ServerModeBlock built = page.build(asRead);
  EXPECT_EQ(getU32BE(built, 8), 120u);
  EXPECT_EQ(getU32BE(built, 4), 0u);
  EXPECT_EQ(getU32BE(built, 16), 0u);
  EXPECT_EQ(getU16BE(built, 12), 4464u);  // the low 16 bits of 70000
  EXPECT_EQ(getText(built, 268, 40), std::string(39, 'h'));
  EXPECT_EQ(built[307], 0);
  EXPECT_EQ(getU16BE(built, 14), 0u);
  EXPECT_EQ(getU16BE(built, 358), 0u);
}

TEST(OpModePage, ModeChoiceShowsItsSettingsPage) {
  OpModePageModel page;
  EXPECT_EQ(page.visibleSettings(), 0);  // the real serial port page at creation
  page.onModeChanged(3);
  EXPECT_EQ(page.visibleSettings(), 3);
  ServerModeBlock asRead{};
  putU32BE(asRead, 0, 7);  // a mode the list does not have
  page.fill(asRead);
  EXPECT_EQ(page.mode(), -1);
  EXPECT_EQ(page.visibleSettings(), -1);
  EXPECT_EQ(getU32BE(page.build(asRead), 0), 7u);
}

TEST(NetworkPage, AddressTypeEnablesAddressesThatAreSentEitherWay) {
  ServerNetworkBlock asRead{};
  putU32BE(asRead, 32, 1);
  const Ipv4 ip{10, 0, 0, 9};
  std::copy(ip.begin(), ip.end(), asRead.begin() + 36);
  ServerNetworkPageModel page;
  page.fill(asRead);
  EXPECT_FALSE(page.addressesEnabled());
  EXPECT_TRUE(sameBytes(page.build(asRead), asRead));
  page.onAddressTypeChanged(0);
  EXPECT_TRUE(page.addressesEnabled());
  page.setDeviceName(std::string(40, 'n'));
  const auto built = page.build(asRead);
  EXPECT_EQ(getText(built, 0, 32), std::string(31, 'n'));
  EXPECT_EQ(getU32BE(built, 32), 0u);
  putU32BE(asRead, 32, 9);  // off the list: shows nothing, goes back as 9
  page.fill(asRead);
  EXPECT_EQ(page.addressType(), -1);
  EXPECT_FALSE(page.addressesEnabled());
  EXPECT_EQ(getU32BE(page.build(asRead), 32), 9u);
}

// A wireless block: security WEP, 64-bit keys in ASCII.
ServerWirelessBlock wepBlock() {
  ServerWirelessBlock b{};
  putText(b, 0, 36, "lab");
  putU32BE(b, 40, 1);
  putU32BE(b, 44, 0);
  putU32BE(b, 48, 0);
  putU32BE(b, 152, 2);
  for (std::size_t n = 0; n < 4; ++n) {
    const std::string key64 = "key" + std::to_string(n) + "x";
    std::copy(key64.begin(), key64.end(), b.begin() + 56 + 8 * n);
    for (std::size_t i = 0; i < 13; ++i) b[88 + 16 * n + i] = static_cast<std::uint8_t>(0xB0 + i);
  }
  return b;
}

TEST(WirelessPage, KeyTextsAreTakenInTheChosenFormat) {
  struct Case {
    const char* name;
    int format;
    const char* text;
    std::array<std::uint8_t, 5> bytes;  // key 1 afterwards, as read: 'k','e','y','0','x'
  } cases[] = {
      {"5 HEX digits set two bytes", 1, "a1B2c", {0xA1, 0xB2, 'y', '0', 'x'}},
      {"HEX stops at a bad pair", 1, "0102zz0304", {0x01, 0x02, 'y', '0', 'x'}},
      {"7 ASCII characters give the first five", 0, "ABCDEFG", {'A', 'B', 'C', 'D', 'E'}},
      {"5 ASCII characters carry no terminator", 0, "ABCDE", {'A', 'B', 'C', 'D', 'E'}},
      {"a short ASCII text ends with one zero", 0, "AB", {'A', 'B', 0, '0', 'x'}},
  };
  for (const auto& c : cases) {
    WirelessPageModel page;
    page.fill(wepBlock());
    page.setKeyFormat(c.format);
    page.setKeyText(0, c.text);
    const auto built = page.build();
    EXPECT_TRUE(sameBytes(std::span(built).subspan(56, 5), c.bytes)) << c.name;
    const ServerWirelessBlock asRead = wepBlock();
    EXPECT_TRUE(sameBytes(std::span(built).subspan(64, 164), std::span(asRead).subspan(64, 164))) << c.name;
  }
}

TEST(WirelessPage, KeySizeChangeRedrawsTheKeysOfTheCopyInItsFormat) {
  WirelessPageModel page;
  page.fill(wepBlock());
  EXPECT_EQ(page.keyText(1), "key1x");
  page.setKeyFormat(1);  // the redraw keeps the format stored in the copy
  page.onKeySizeChanged(1);
  page.setKeyText(2, "typed");
  EXPECT_EQ(page.keyText(0), "b0b1b2b3b4b5b6b7b8b9babbbc");  // no ASCII form: shown in HEX
  page.onKeySizeChanged(0);
  EXPECT_EQ(page.keyText(2), "key2x");  // the copy's key, not the text typed before
}

TEST(WirelessPage, UntouchedKeysAndPassphrasesGoBackByteForByte) {
  ServerWirelessBlock asRead = wepBlock();
  const std::uint8_t odd[5] = {'a', 0x80, 'b', 0xFF, 'c'};  // no ASCII form
  std::copy(odd, odd + 5, asRead.begin() + 56);
  const std::string quoted = "a\\\"b";  // a backslash and a double quote
  std::copy(quoted.begin(), quoted.end(), asRead.begin() + 64);
  asRead[64 + 4] = 0;
  asRead[20] = 0x33;  // a byte after the SSID's NUL
  putText(asRead, 160, 68, "pass\\word");
  asRead[200] = 0x44;  // a byte after the passphrase's NUL
  WirelessPageModel page;
  page.fill(asRead);
  EXPECT_EQ(page.keyText(0), "618062ff63");
  EXPECT_EQ(page.keyText(1), quoted);  // shown as it stands, no extra backslashes
  EXPECT_TRUE(sameBytes(page.build(), asRead));
}

TEST(WirelessPage, CipherAndPassphraseComeFromTheSubPageOfTheSecurity) {
  struct Case {
    int security;
    SecuritySubPage visible;
    std::uint32_t cipher;
    const char* passphrase;
  } cases[] = {{0, SecuritySubPage::None, 3, "wpa2 words"},
               {1, SecuritySubPage::Wep, 3, "wpa2 words"},
               {2, SecuritySubPage::Wpa, 1, "wpa words"},
               {3, SecuritySubPage::Wpa2, 3, "wpa2 words"}};
  for (const auto& c : cases) {
    WirelessPageModel page;
    page.fill(wepBlock());
    page.onSecurityChanged(c.security);
    EXPECT_EQ(page.visibleSubPage(), c.visible);
    page.setCipher(SecuritySubPage::Wpa, 0);
    page.setPassphrase(SecuritySubPage::Wpa, "wpa words");
    page.setCipher(SecuritySubPage::Wpa2, 2);
    page.setPassphrase(SecuritySubPage::Wpa2, "wpa2 words");
    const auto built = page.build();
    EXPECT_EQ(getU32BE(built, 152), c.cipher) << "security " << c.security;
    EXPECT_EQ(getText(built, 160, 68), c.passphrase) << "security " << c.security;
  }
}

TEST(WirelessPage, ListValuesOutsideTheirListsGoBackAsRead) {
  ServerWirelessBlock asRead = wepBlock();
  putU32BE(asRead, 36, 5);  // mode
  putU32BE(asRead, 40, 9);  // security
  putU32BE(asRead, 44, 4);  // key size
  putU32BE(asRead, 152, 0);  // cipher
  WirelessPageModel page;
  page.fill(asRead);
  EXPECT_EQ(page.security(), -1);
  EXPECT_EQ(page.visibleSubPage(), SecuritySubPage::None);
  EXPECT_FALSE(page.keysEditable());
  EXPECT_EQ(page.wpa(SecuritySubPage::Wpa2).cipher, -1);
  EXPECT_TRUE(sameBytes(page.build(), asRead));
}

}  // namespace
}  // namespace tavrik
