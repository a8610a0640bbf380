// The packet cipher against RC4's published keystream and a textbook RC4:
// equal until the generator or the schedule first exchanges a byte with
// itself, different from there on.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "firmware/packet_cipher.h"

namespace tavrik {
namespace {

// RFC 6229, 128-bit key 0x0102030405060708090a0b0c0d0e0f10.
const PacketKey kRfcKey = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                           0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
// Its keystream at offsets 0 and 16, as published.
const std::vector<std::uint8_t> kRfcKeystream0to31 = {
    0x9A, 0xC7, 0xCC, 0x9A, 0x60, 0x9D, 0x1E, 0xF7, 0xB2, 0x93, 0x28, 0x99, 0xCD, 0xE4, 0x1B, 0x97,
    0x52, 0x48, 0xC4, 0x95, 0x90, 0x14, 0x12, 0x6A, 0x6E, 0x8A, 0x84, 0xF1, 0x1D, 0x1A, 0x9E, 0x1C,
};

// Textbook RC4, with std::swap, as the reference.
struct TextbookRc4 {
  std::array<std::uint8_t, 256> s{};
  unsigned i = 0;
  unsigned j = 0;
  int firstMeeting = -1;  // keystream position of the first i = j, -1 while none

  explicit TextbookRc4(const PacketKey& key) {
    for (unsigned k = 0; k < 256; ++k) s[k] = static_cast<std::uint8_t>(k);
    unsigned jj = 0;
    for (unsigned ii = 0; ii < 256; ++ii) {
      jj = (jj + s[ii] + key[ii % 16]) & 0xFF;
      std::swap(s[ii], s[jj]);
    }
  }
  std::vector<std::uint8_t> keystream(std::size_t n) {
    std::vector<std::uint8_t> out;
    for (std::size_t k = 0; k < n; ++k) {
      i = (i + 1) & 0xFF;
      j = (j + s[i]) & 0xFF;
      if (i == j && firstMeeting < 0) firstMeeting = static_cast<int>(k);
      std::swap(s[i], s[j]);
      out.push_back(s[(s[i] + s[j]) & 0xFF]);
    }
    return out;
  }
};

std::vector<std::uint8_t> packetKeystream(const PacketKey& key, std::size_t n) {
  CipherState state = scheduleKey(key);
  std::vector<std::uint8_t> bytes(n, 0);
  encipher(state, bytes);
  return bytes;
}

TEST(PacketCipher, RfcKeyGivesThePublishedKeystreamUntilTheGeneratorMeetsIEqualsJ) {
  const std::vector<std::uint8_t> ours = packetKeystream(kRfcKey, 268);
  EXPECT_EQ(std::vector<std::uint8_t>(ours.begin(), ours.begin() + 32), kRfcKeystream0to31);

  TextbookRc4 textbook(kRfcKey);
  const std::vector<std::uint8_t> reference = textbook.keystream(268);
  ASSERT_EQ(std::vector<std::uint8_t>(reference.begin(), reference.begin() + 32), kRfcKeystream0to31);
  // This key's schedule never meets i = j; its generator first does at byte 123.
  ASSERT_EQ(textbook.firstMeeting, 123);
  for (int k = 0; k < textbook.firstMeeting; ++k) ASSERT_EQ(ours[k], reference[k]) << "keystream byte " << k;
  EXPECT_NE(ours[123], reference[123]);  // the cleared byte: 0x49 instead of 0x7C
  EXPECT_EQ(ours[123], 0x49);
  EXPECT_NE(ours, reference);
}

TEST(PacketCipher, ScheduleThatMeetsIEqualsJClearsTheByte) {
  // With an all-zero key the schedule meets i = j at i = 0, 1, 141 and 210;
  // the last three clear the bytes 1, 74 and 79.
  const PacketKey zeros{};
  const CipherState ours = scheduleKey(zeros);
  const TextbookRc4 textbook(zeros);
  EXPECT_NE(ours.s, textbook.s);
  EXPECT_EQ(ours.i, 0);
  EXPECT_EQ(ours.j, 0);
  // No longer a permutation: those bytes are lost and 0 appears four times.
  std::array<int, 256> seen{};
  for (std::uint8_t v : ours.s) ++seen[v];
  EXPECT_EQ(seen[0], 4);
  EXPECT_EQ(seen[1], 0);
  EXPECT_EQ(seen[74], 0);
  EXPECT_EQ(seen[79], 0);
}

TEST(PacketCipher, SameCallDeciphersFromAFreshCopy) {
  const CipherState scheduled = scheduleKey(kRfcKey);
  std::vector<std::uint8_t> text = {'f', 'i', 'r', 'm', 'w', 'a', 'r', 'e'};
  const std::vector<std::uint8_t> plain = text;
  CipherState first = scheduled;
  encipher(first, text);
  EXPECT_NE(text, plain);
  CipherState second = scheduled;
  encipher(second, text);
  EXPECT_EQ(text, plain);
}

}  // namespace
}  // namespace tavrik
