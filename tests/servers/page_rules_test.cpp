// The page rules of the serial device server's four pages: the baud code
// offset, list values outside their lists, the ranged numbers and targets
// of the operation mode page, the WEP key forms and the cipher source.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "fake_server.h"
#include "servers/op_mode_page.h"
#include "servers/serial_page.h"
#include "servers/server_network_page.h"
#include "servers/wep_key.h"
#include "servers/wireless_page.h"

namespace tavrik {
namespace {

using test::sameBytes;

// Packs the four serial words big-endian at offsets 0, 4, 8 and 12 of a 16-byte block, so a test
// can state a block by its codes alone; serialBlock(12, 3, 0, 2) is 9600 baud with EVEN parity.
ServerSerialBlock serialBlock(std::uint32_t baud, std::uint32_t data, std::uint32_t stop, std::uint32_t parity) {
  ServerSerialBlock b{};
  putU32BE(b, 0, baud);
  putU32BE(b, 4, data);
  putU32BE(b, 8, stop);
  putU32BE(b, 12, parity);
  return b;
}

// Codes 2 to 17 map to list indexes 0 to 15, the code minus two, so code 12 shows index 10. Codes
// 0, 1, 18 and 0xFFFFFFFF show -1. Whatever the selection, an untouched page rebuilds the block as
// read, so an unknown code goes back unchanged.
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
  // The baud choice goes out as its index plus two, so index 15 becomes code 17.
  page.setBaudRate(15);  // "230400"
  EXPECT_EQ(getU32BE(page.build(asRead), 0), 17u);
  // Filling again drops the baud edit, so the next build differs from the block as read only in
  // the parity word.
  page.fill(asRead);
  page.setParity(2);  // "EVEN": only the last field changes
  EXPECT_TRUE(sameBytes(page.build(asRead), serialBlock(12, 3, 0, 2)));
}

// validate names a refused field by a label that holds its mode and a 1-based position, so
// ports[1] is target port 2. A keep-alive takes 0 to 99, a port 0 to 65535 and a target at most 39
// characters. A leading minus sign is refused as not a whole number rather than as out of range.
TEST(OpModePage, EditedNumbersAndTargetsOutsideTheirRangesAreRefusedByName) {
  struct Case {
    const char* name;
    std::function<void(OpModePageModel&)> edit;
    const char* issue;  // "" when the page takes it
  } cases[] = {
      {"keep-alive 99", [](auto& p) { p.keepAlive(OpMode::TcpServer).type("99"); }, ""},
      {"keep-alive 150", [](auto& p) { p.keepAlive(OpMode::TcpServer).type("150"); },
       "TCP server mode TCP keep-alive time: 150 is not between 0 and 99"},
      {"keep-alive ten", [](auto& p) { p.keepAlive(OpMode::RealCom).type("ten"); },
       "Real serial port mode TCP keep-alive time: \"ten\" is not a whole number"},
      {"port 65535", [](auto& p) { p.tcpServerPort().type("65535"); }, ""},
      {"port 70000", [](auto& p) { p.tcpServerPort().type("70000"); }, "TCP local port: 70000 is not between 0 and 65535"},
      {"negative port", [](auto& p) { p.udpTargets().ports[1].type("-1"); },
       "UDP mode target port 2: \"-1\" is not a whole number"},
      {"target of 39", [](auto& p) { p.udpTargets().addresses[2].type(std::string(39, 'h')); }, ""},
      {"target of 45", [](auto& p) { p.udpTargets().addresses[2].type(std::string(45, 'h')); },
       "UDP mode target IP address 3: holds at most 39 characters (45 given)"},
  };
  // With 0x5A in every byte, each keep-alive as read is 0x5A5A5A5A, far above 99, yet the case
  // that types 99 is taken. Only edited values are checked against their ranges.
  ServerModeBlock asRead{};
  asRead.fill(0x5A);  // padding and everything else non-zero as read
  putU32BE(asRead, 0, 1);
  for (const auto& c : cases) {
    OpModePageModel page;
    page.fill(asRead);
    c.edit(page);
    const auto issue = page.validate();
    EXPECT_EQ(issue ? issue->label + ": " + issue->problem : "", c.issue) << c.name;
  }
}

// The leading space of " 12" is trimmed both for the check and in the shown text. Only the two
// edited words change: the TCP server keep-alive at 8 and the 16-bit UDP listen port at 356. The
// 150 at 4 and all padding go back as read.
TEST(OpModePage, TakesEditedNumbersAndKeepsEverythingElseAsRead) {
  ServerModeBlock asRead{};
  asRead.fill(0x5A);
  putU32BE(asRead, 0, 1);
  putU32BE(asRead, 4, 150);  // above the hint as read: untouched, it goes back
  OpModePageModel page;
  page.fill(asRead);
  page.keepAlive(OpMode::TcpServer).type(" 12");
  page.udpListenPort().type("65535");
  ASSERT_FALSE(page.validate());
  EXPECT_EQ(page.keepAlive(OpMode::TcpServer).text(), "12");
  ServerModeBlock expected = asRead;
  putU32BE(expected, 8, 12);
  putU16BE(expected, 356, 65535);
  EXPECT_TRUE(sameBytes(page.build(asRead), expected));
}

// A mode choice selects the settings page with its own index. A mode read from outside the list
// clears both selections, yet it still goes out as 7.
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

// Address type 1 disables the address fields, but build still writes the IP read at 36 back in
// place. Choosing type 0 enables the fields and writes 0 at 32. A type outside the list shows -1
// and leaves the fields disabled.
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
  EXPECT_EQ(getU32BE(page.build(asRead), 32), 0u);
  putU32BE(asRead, 32, 9);  // off the list: shows nothing, goes back as 9
  page.fill(asRead);
  EXPECT_EQ(page.addressType(), -1);
  EXPECT_FALSE(page.addressesEnabled());
  EXPECT_EQ(getU32BE(page.build(asRead), 32), 9u);
}

// A wireless block: security WEP, 64-bit keys in ASCII.
ServerWirelessBlock wepBlock() {
  // Besides the SSID and cipher code 2, the 64-bit slots at 56 + 8n hold key0x to key3x. The
  // 128-bit slots at 88 + 16n hold 0xB0 to 0xBC, bytes that have no ASCII form.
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

// setKeyText(1, ...) edits the second key, hence the label WEP key 2. A 64-bit key takes 10 hex
// digits or 5 characters, a 128-bit key 26 digits or 13 characters, and hex digits may mix cases.
// A HEX refusal always states the count given and adds the digit fault only when some characters
// are not hex digits.
TEST(WirelessPage, AKeyMustHaveExactlyTheFormOfItsSizeAndFormat) {
  struct Case {
    const char* name;
    int size;
    int format;
    const char* text;
    const char* problem;  // "" when taken
  } cases[] = {
      {"64-bit HEX", 0, 1, "a1B2c3D4e5", ""},
      {"64-bit HEX, 5 digits", 0, 1, "a1B2c", "must be 10 hexadecimal digits (5 characters given)"},
      {"64-bit HEX, a bad pair", 0, 1, "0102zz0304", "must be 10 hexadecimal digits (10 characters given, not all of them digits)"},
      {"64-bit ASCII", 0, 0, "ABCDE", ""},
      {"64-bit ASCII, 7 characters", 0, 0, "ABCDEFG", "must be 5 characters (7 given)"},
      {"64-bit ASCII, empty", 0, 0, "", "must be 5 characters (0 given)"},
      {"128-bit HEX", 1, 1, "00112233445566778899aabbcc", ""},
      {"128-bit HEX, 10 digits", 1, 1, "AABBCCDDEE", "must be 26 hexadecimal digits (10 characters given)"},
      {"128-bit HEX, 11ZZ", 1, 1, "11ZZ", "must be 26 hexadecimal digits (4 characters given, not all of them digits)"},
      {"128-bit ASCII", 1, 0, "thirteen-char", ""},
  };
  for (const auto& c : cases) {
    WirelessPageModel page;
    page.fill(wepBlock());
    page.onKeySizeChanged(c.size);
    page.setKeyFormat(c.format);
    page.setKeyText(1, c.text);
    const auto issue = page.validate();
    EXPECT_EQ(issue ? issue->label + ": " + issue->problem : "", *c.problem ? std::string("WEP key 2: ") + c.problem : "")
        << c.name;
  }
}

// Key 2 sits at 56 + 8 = 64 among the 64-bit slots and at 88 + 16 = 104 among the 128-bit ones.
// HEX text goes in as one byte per digit pair and ASCII text as its characters. Apart from those
// bytes, only the size word at 44 and the format word at 48 change.
TEST(WirelessPage, ATakenKeyFillsItsBytesAndNothingElse) {
  struct Case {
    int size;
    int format;
    const char* text;
    std::size_t offset;  // of key 2
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {0, 1, "a1B2c3D4e5", 64, {0xA1, 0xB2, 0xC3, 0xD4, 0xE5}},
      {0, 0, "ABCDE", 64, {'A', 'B', 'C', 'D', 'E'}},
      {1, 1, "00112233445566778899aabbcc", 104,
       {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC}},
  };
  for (const auto& c : cases) {
    WirelessPageModel page;
    const ServerWirelessBlock asRead = wepBlock();
    page.fill(asRead);
    page.onKeySizeChanged(c.size);
    page.setKeyFormat(c.format);
    page.setKeyText(1, c.text);
    ServerWirelessBlock expected = asRead;
    putU32BE(expected, 44, static_cast<std::uint32_t>(c.size));
    putU32BE(expected, 48, static_cast<std::uint32_t>(c.format));
    std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
    EXPECT_TRUE(sameBytes(page.build(), expected)) << c.text;
  }
}

// Security 3 makes the WPA2 sub-page's passphrase the one checked. It is taken at 8 to 63
// characters or at exactly 64 hex digits, so 64 'p' is refused while 64 'f' is taken. The text of
// a refusal never contains the passphrase.
TEST(WirelessPage, AnEditedPassphraseIs8To63CharactersOr64HexDigits) {
  struct Case {
    std::string text;
    bool taken;
  } cases[] = {{"abc", false},           {std::string(7, 'p'), false}, {std::string(8, 'p'), true},
               {std::string(63, 'p'), true}, {std::string(64, 'p'), false}, {std::string(64, 'f'), true},
               {std::string(65, 'f'), false}};
  for (const auto& c : cases) {
    WirelessPageModel page;
    page.fill(wepBlock());
    page.onSecurityChanged(3);
    page.setPassphrase(SecuritySubPage::Wpa2, c.text);
    const auto issue = page.validate();
    EXPECT_EQ(!issue, c.taken) << c.text.size() << " characters";
    if (issue) {
      EXPECT_EQ(issue->label, "Passphrase");
      EXPECT_EQ(issue->problem.find(c.text), std::string::npos) << "a secret is never echoed";
    }
  }
}

// A key size change redraws all four keys from the block as filled, not from the page's edits. The
// 128-bit bytes 0xB0 to 0xBC of the first key show in HEX, and going back to 64-bit drops the text
// typed into the third key.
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

// The first key at 56 holds 0x80 and 0xFF, so it shows in HEX as 618062ff63. The second key at 64
// is four characters and a NUL. The bytes after the SSID's and the passphrase's NULs are not on
// the page, yet build returns them, so untouched text fields go back as read.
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

// The cipher word at 152 and the passphrase at 160 come from the WPA sub-page only under security
// 2. Under 0, 1 and 3 the WPA2 sub-page's values go out. A cipher goes out as its index plus one:
// WPA index 0 as 1, WPA2 index 2 as 3.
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

// Mode 5, security 9, key size 4 and cipher 0 all lie outside their lists. They show -1, no
// sub-page is visible and the keys cannot be edited, yet build sends every word back unchanged.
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
