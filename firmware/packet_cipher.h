#pragma once
// The upgrade packets' cipher: the RC4 key schedule and generator, with the
// devices' own exchange of two state bytes by three exclusive-ors, so that a
// byte exchanged with itself (i = j) becomes 0 instead of staying.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tavrik {

constexpr std::size_t kPacketKeySize = 16;
using PacketKey = std::array<std::uint8_t, kPacketKeySize>;

struct CipherState {
  std::array<std::uint8_t, 256> s{};
  std::uint8_t i = 0;
  std::uint8_t j = 0;
};

// The key schedule: the state both indices 0.
CipherState scheduleKey(const PacketKey& key);

// XORs bytes with the generator's keystream, advancing state. The cipher is
// its own inverse: the same call deciphers.
void encipher(CipherState& state, std::span<std::uint8_t> bytes);

}  // namespace tavrik
