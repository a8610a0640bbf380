/*
 * Checks the byte and text helpers against fixed cases and against printf. parseIpv4 accepts four
 * plain decimal parts of 0 to 255 and leaves its output untouched when it refuses. ipv4Text,
 * appendUpperHex and macAddressText must print what printf would. putText and getText work on
 * fixed-width fields inside a larger buffer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "core/bytes.h"

namespace tavrik {
namespace {

TEST(Ipv4Text, ParsesOnlyFourDecimalParts) {
  const struct {
    const char* text;
    bool ok;
    std::array<std::uint8_t, 4> bytes;
  } cases[] = {
      {"192.168.0.50", true, {192, 168, 0, 50}},
      {"0.0.0.0", true, {0, 0, 0, 0}},
      {"255.255.255.255", true, {255, 255, 255, 255}},
      {"256.1.1.1", false, {}},
      {"1.2.3", false, {}},
      {"1.2.3.4.5", false, {}},
      {"1..3.4", false, {}},
      {"1.2.3.", false, {}},
      {" 1.2.3.4", false, {}},
      {"1.2.3.4x", false, {}},
      {"-1.2.3.4", false, {}},
      {"1000.2.3.4", false, {}},
      // Leading zeros are octal to some tools and refused by the socket layer.
      {"127.000.000.002", false, {}},
      {"010.0.0.1", false, {}},
      {"10.0.0.01", false, {}},
      {"10.00.0.1", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    // The output is filled with 9s, so a refused parse that wrote any byte shows up as a change.
    std::array<std::uint8_t, 4> out = {9, 9, 9, 9};
    EXPECT_EQ(parseIpv4(c.text, out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(out, c.bytes) << c.text;
    } else {
      EXPECT_EQ(out, (std::array<std::uint8_t, 4>{9, 9, 9, 9})) << "output touched for " << c.text;
    }
  }
  // Reading from offset 1 gives the four bytes after the leading 0: 10, 0, 1 and 255.
  const std::uint8_t addr[] = {0, 10, 0, 1, 255};
  EXPECT_EQ(ipv4Text(addr, 1), "10.0.1.255");
}

// The list's texts are built without printf; they must read as printf's.
TEST(Ipv4Text, ReadsAsPrintfForEveryOctet) {
  for (unsigned v = 0; v < 256; ++v) {
    const std::uint8_t addr[] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                                 static_cast<std::uint8_t>(v / 10), static_cast<std::uint8_t>(v % 10)};
    char expected[16];
    std::snprintf(expected, sizeof expected, "%d.%d.%d.%d", addr[0], addr[1], addr[2], addr[3]);
    EXPECT_EQ(ipv4Text(addr, 0), expected);
  }
}

TEST(UpperHex, ReadsAsPrintfWithAMinimumWidth) {
  const std::uint32_t values[] = {0, 1, 0xA, 0x0F, 0x10, 0xAB, 0x123, 0xFFFF, 0x90000008, 0xFFFFFFFF};
  for (const std::uint32_t value : values) {
    for (const int width : {1, 2, 8}) {
      char expected[12];
      // %0*X takes its width from the arguments as a minimum: 0xA at width 2 gives "0A", and
      // 0x90000008 at width 1 still gives all eight digits.
      std::snprintf(expected, sizeof expected, "%0*X", width, value);
      // Starting with "x" shows that the helper appends to the text instead of replacing it.
      std::string text = "x";
      appendUpperHex(text, value, static_cast<std::size_t>(width));
      EXPECT_EQ(text, std::string("x") + expected) << value << " in " << width;
    }
  }
}

// The device list shows colons, the information panel printf's dashes.
TEST(MacAddressText, ReadsSixBytesFromTheOffsetWithEitherSeparator) {
  const std::uint8_t bytes[] = {0x99, 0x00, 0x0A, 0xFF, 0x10, 0x2B, 0xC3, 0x77};
  const struct {
    std::size_t off;
    char separator;
    const char* text;
  } cases[] = {{1, ':', "00:0A:FF:10:2B:C3"}, {1, '-', "00-0A-FF-10-2B-C3"}, {2, '-', "0A-FF-10-2B-C3-77"}};
  // Offset 1 skips the leading 0x99, and offset 2 reaches the last byte, 0x77.
  for (const auto& c : cases) EXPECT_EQ(macAddressText(bytes, c.off, c.separator), c.text) << c.off << c.separator;
}

TEST(TextFields, PutCutsToLeaveTheNulAndClearsTheRest) {
  std::array<std::uint8_t, 10> buf;
  buf.fill(0xAA);
  // Width 5 at offset 1 holds four characters and the NUL at index 5. The bytes around the field
  // keep their 0xAA.
  putText(buf, 1, 5, "abcdefgh");
  EXPECT_EQ(buf, (std::array<std::uint8_t, 10>{0xAA, 'a', 'b', 'c', 'd', 0, 0xAA, 0xAA, 0xAA, 0xAA}));
  // A shorter text clears the rest of its field to zero, so no old characters remain after the
  // NUL.
  putText(buf, 1, 5, "x");
  EXPECT_EQ(buf, (std::array<std::uint8_t, 10>{0xAA, 'x', 0, 0, 0, 0, 0xAA, 0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(getText(buf, 1, 5), "x");
  // A field without NUL ends at its width, never at the buffer's end.
  EXPECT_EQ(getText(buf, 6, 3), "\xAA\xAA\xAA");
  // Offset 8 with width 5 would run past the ten-byte buffer, so only the two bytes that exist, at
  // indexes 8 and 9, are read.
  EXPECT_EQ(getText(buf, 8, 5), "\xAA\xAA");
}

}  // namespace
}  // namespace tavrik
