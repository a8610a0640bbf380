/*
 * Builds a 256-byte state from the key once, then for each datagram checks its size and its check
 * word, deciphers the 12-byte header and the 256-byte block, and validates the header before
 * copying the block into the file buffer. A packet whose file size differs from the one being
 * assembled discards the blocks held so far and starts a fresh buffer. Repeated packets are taken
 * again and overwrite the same bytes, but they count once toward completion. file() yields a copy
 * only when every block is held.
 */
#include "sim/firmware_assembly.h"

#include <algorithm>
#include <utility>

#include "core/crc16.h"

namespace tavrik::sim {

namespace {

// A datagram is the 12-byte header, then the 256-byte block, then a 2-byte check word over the
// first 268 bytes.
constexpr std::size_t kPacketBytes = 272;
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kBlockBytes = 256;
constexpr std::size_t kCheckedBytes = 268;
constexpr std::size_t kLargestFile = 65536 * kBlockBytes;  // what 16-bit block numbers reach

// The devices' exchange: three exclusive-ors, which clear a byte that is
// exchanged with itself.
void devicesExchange(std::array<std::uint8_t, 256>& s, unsigned a, unsigned b) {
  // Exchanging a byte with itself clears it here instead of leaving it unchanged. Both the key
  // schedule and the keystream go through this function, so a plain swap in every case would
  // produce different bytes.
  if (a == b) {
    s[a] = 0;
    return;
  }
  std::swap(s[a], s[b]);
}

// Deciphers n bytes at p from a fresh copy of the scheduled state.
void decipher(std::array<std::uint8_t, 256> s, std::uint8_t* p, std::size_t n) {
  unsigned i = 0;
  unsigned j = 0;
  for (std::size_t k = 0; k < n; ++k) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    devicesExchange(s, i, j);
    p[k] ^= s[(s[i] + s[j]) & 0xFF];
  }
}

std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
unsigned le16(const std::uint8_t* p) { return unsigned{p[0]} | unsigned{p[1]} << 8; }

}  // namespace

std::optional<FirmwareKey> parseFirmwareKey(const std::string& hex) {
  // The digit check comes first, so std::stoul only ever sees valid hex pairs and cannot throw.
  if (hex.size() != 32 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  FirmwareKey key{};
  for (std::size_t k = 0; k < key.size(); ++k)
    key[k] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * k, 2), nullptr, 16));
  return key;
}

FirmwareAssembly::FirmwareAssembly(const FirmwareKey& key) {
  for (unsigned k = 0; k < 256; ++k) state_[k] = static_cast<std::uint8_t>(k);
  unsigned j = 0;
  for (unsigned i = 0; i < 256; ++i) {
    j = (j + state_[i] + key[i % key.size()]) & 0xFF;
    devicesExchange(state_, i, j);
  }
}

FirmwareAssembly::Verdict FirmwareAssembly::take(std::span<const std::uint8_t> datagram) {
  if (datagram.size() != kPacketBytes) return Verdict::WrongSize;
  // The check word is stored high byte first at bytes 268 and 269, unlike the little-endian header
  // fields.
  const unsigned stored = unsigned{datagram[kCheckedBytes]} << 8 | datagram[kCheckedBytes + 1];
  if (crc16Modbus(datagram.first(kCheckedBytes)) != stored) return Verdict::BadCheckWord;

  std::array<std::uint8_t, kPacketBytes> p;
  std::copy(datagram.begin(), datagram.end(), p.begin());
  // decipher takes the state by value, so the header and the block are each deciphered from the
  // start of the same keystream.
  decipher(state_, p.data(), kHeaderBytes);
  decipher(state_, p.data() + kHeaderBytes, kBlockBytes);
  const std::uint32_t type = le32(&p[0]);
  const std::uint32_t size = le32(&p[4]);
  const std::size_t index = le16(&p[8]);
  const std::size_t length = le16(&p[10]);
  const std::size_t offset = index * kBlockBytes;
  // For example, a 600-byte file has blocks 0 and 1 of 256 bytes and block 2 of 88 bytes at offset
  // 512. A block 3, or a block 2 longer than 88 bytes, would end past size and is refused.
  if (type != 3 || size > kLargestFile || length == 0 || length > kBlockBytes || offset + length > size)
    return Verdict::BadHeader;
  // Every block but the last is full; the last ends the file.
  if (offset + length != size && length != kBlockBytes) return Verdict::BadHeader;

  // bytes_ is empty only before the first file, because a size of 0 can never pass the header
  // checks.
  if (size != fileSize_ || bytes_.empty()) startFile(size);
  const std::uint8_t* data = &p[kHeaderBytes];
  // This count includes repeated packets, not just the first copy of each block.
  if (std::any_of(data + length, data + kBlockBytes, [](std::uint8_t b) { return b != 0; })) ++dirtyTails_;
  std::copy(data, data + length, bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
  // held_ counts distinct blocks, so complete() compares it with the number of blocks.
  if (!have_[index]) {
    have_[index] = true;
    ++held_;
  }
  return Verdict::Taken;
}

void FirmwareAssembly::startFile(std::uint32_t size) {
  fileSize_ = size;
  bytes_.assign(size, 0);
  have_.assign((size + kBlockBytes - 1) / kBlockBytes, false);
  held_ = 0;
}

bool FirmwareAssembly::complete() const { return !have_.empty() && held_ == have_.size(); }

std::optional<std::vector<std::uint8_t>> FirmwareAssembly::file() const {
  if (!complete()) return std::nullopt;
  return bytes_;
}

}  // namespace tavrik::sim
