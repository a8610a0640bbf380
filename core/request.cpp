/*
 * Builds request datagrams through a chain of helpers. headedBuffer zeroes the buffer and writes
 * the opcode and the total length, keyedBuffer copies the key in at offset 8, and each build
 * function adds its own tail. acceptReply and acceptSearchReply decide whether a received datagram
 * counts as an answer; they look only at the length, the reply code and, for 8-byte replies, the
 * status byte.
 */
#include "core/request.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/crc16.h"

namespace tavrik {

namespace {

constexpr std::size_t kCheckedLength = 24;
constexpr std::size_t kCheckWordOffset = 20;
constexpr std::uint8_t kSearchReplyCode = 0x81;
constexpr std::uint16_t kSearchReplyLengthField = 24;

// A zeroed request of the given total length with its header filled in.
std::vector<std::uint8_t> headedBuffer(Opcode op, std::size_t length) {
  // The zero fill also gives the status byte and the trailing bytes 22..23 of the checked form
  // their zero values.
  std::vector<std::uint8_t> buf(length, 0);
  buf[header::kOpcode] = op;
  // The largest request, a search with 84 keys, is 8 + 12 * 84 = 1016 bytes, which fits the u16
  // field.
  putU16BE(buf, header::kLength, static_cast<std::uint16_t>(length));
  return buf;
}

std::vector<std::uint8_t> keyedBuffer(Opcode op, const DeviceKey& key, std::size_t length) {
  auto buf = headedBuffer(op, length);
  std::copy(key.begin(), key.end(), buf.begin() + kKeyOffset);
  return buf;
}

}  // namespace

std::vector<std::uint8_t> buildCheckedRequest(Opcode op, const DeviceKey& key) {
  auto buf = keyedBuffer(op, key, kCheckedLength);
  // Runs after the key is copied in, because the word covers the header and the key (bytes 0..19)
  // and is written at offset 20.
  putCheckWord(buf, static_cast<std::uint16_t>(kBodyOffset), kCheckWordOffset);
  return buf;
}

std::vector<std::uint8_t> buildPlainRequest(Opcode op, const DeviceKey& key) {
  // Exactly 20 bytes: the header and the key, with no body and no check word.
  return keyedBuffer(op, key, kBodyOffset);
}

std::vector<std::uint8_t> buildWriteRequest(Opcode op, const DeviceKey& key,
                                            std::span<const std::uint8_t> body) {
  // The header's length field includes the body; for example, a 56-byte body gives 76, the
  // SerialServer OP_WRITE_NETWORK length.
  auto buf = keyedBuffer(op, key, kBodyOffset + body.size());
  std::copy(body.begin(), body.end(), buf.begin() + kBodyOffset);
  return buf;
}

std::vector<std::uint8_t> buildSearchRequest(std::span<const DeviceKey> keys) {
  // Extra keys are dropped: 100 keys give n = 84 and a length of 1016, and no keys give an 8-byte
  // request.
  const std::size_t n = std::min(keys.size(), kMaxSearchKeys);
  auto buf = headedBuffer(OP_SEARCH, header::kSize + kKeySize * n);
  for (std::size_t i = 0; i < n; ++i) {
    std::copy(keys[i].begin(), keys[i].end(), buf.begin() + header::kSize + kKeySize * i);
  }
  return buf;
}

bool acceptReply(std::span<const std::uint8_t> reply, int count, std::size_t expectedLength, Opcode op) {
  // A negative count (nothing received, or dropped) fails here; a length one byte off either way
  // is also refused.
  if (count <= 0 || static_cast<std::size_t>(count) != expectedLength) return false;
  // Because count equals expectedLength and is at least 1, byte 0 is in range; byte 1 is read only
  // when the expected length is 8.
  if (reply.size() < expectedLength) return false;
  if (reply[header::kOpcode] != replyCodeOf(op)) return false;
  // Only bare 8-byte replies are checked for status; longer replies pass whatever their status
  // byte holds.
  if (expectedLength == header::kSize && reply[header::kStatus] != 0) return false;
  return true;
}

bool acceptSearchReply(std::span<const std::uint8_t> datagram) {
  // Bytes a shorter datagram lacks read as zero, so fewer than four bytes can never
  // carry the length field 24.
  if (datagram.size() < header::kLength + 2) return false;
  // The length field must read 24 as big-endian bytes 00 18, whatever the datagram's real size.
  return datagram[header::kOpcode] == kSearchReplyCode &&
         getU16BE(datagram, header::kLength) == kSearchReplyLengthField;
}

}  // namespace tavrik
