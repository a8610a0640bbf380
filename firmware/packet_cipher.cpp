#include "firmware/packet_cipher.h"

namespace tavrik {

namespace {

// The devices exchange with three exclusive-ors; for a == b the byte is
// cleared, and the devices' keystream depends on it.
void exchange(std::array<std::uint8_t, 256>& s, std::uint8_t a, std::uint8_t b) {
  s[a] ^= s[b];
  s[b] ^= s[a];
  s[a] ^= s[b];
}

}  // namespace

CipherState scheduleKey(const PacketKey& key) {
  CipherState state;
  for (unsigned k = 0; k < 256; ++k) state.s[k] = static_cast<std::uint8_t>(k);
  std::uint8_t j = 0;
  for (unsigned i = 0; i < 256; ++i) {
    j = static_cast<std::uint8_t>(j + state.s[i] + key[i % kPacketKeySize]);
    exchange(state.s, static_cast<std::uint8_t>(i), j);
  }
  return state;
}

void encipher(CipherState& state, std::span<std::uint8_t> bytes) {
  auto& s = state.s;
  for (std::uint8_t& byte : bytes) {
    state.i = static_cast<std::uint8_t>(state.i + 1);
    state.j = static_cast<std::uint8_t>(state.j + s[state.i]);
    exchange(s, state.i, state.j);
    byte ^= s[static_cast<std::uint8_t>(s[state.i] + s[state.j])];
  }
}

}  // namespace tavrik
