#pragma once
// Request framing: the 8-byte header, the 12-byte device key, the four
// request forms, and the rules by which a reply is accepted.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/opcodes.h"

namespace tavrik {

namespace header {
constexpr std::size_t kOpcode = 0;
constexpr std::size_t kStatus = 1;
constexpr std::size_t kLength = 2;  // u16 big-endian, total datagram length
constexpr std::size_t kSize = 8;
}  // namespace header

constexpr std::size_t kKeyOffset = 8;
constexpr std::size_t kKeySize = 12;
constexpr std::size_t kBodyOffset = 20;
constexpr std::size_t kMaxSearchKeys = 84;

// Bytes 0..11 of a device's record, copied verbatim; never composed from fields.
using DeviceKey = std::array<std::uint8_t, kKeySize>;

// Form 1: 24 bytes, check word over bytes 0..19 at 20, bytes 22..23 zero.
std::vector<std::uint8_t> buildCheckedRequest(Opcode op, const DeviceKey& key);
// Form 2: 20 bytes, header and key (serial device server reads).
std::vector<std::uint8_t> buildPlainRequest(Opcode op, const DeviceKey& key);
// Form 3: header, key, then body at 20; no check word over header or key.
std::vector<std::uint8_t> buildWriteRequest(Opcode op, const DeviceKey& key,
                                            std::span<const std::uint8_t> body);
// Form 4: header (length 8 + 12n) and n <= 84 keys; extra keys are ignored.
std::vector<std::uint8_t> buildSearchRequest(std::span<const DeviceKey> keys);

// A reply to any operation but the search: exactly expectedLength bytes
// (count is what the transport returned), byte 0 == replyCodeOf(op), and for
// 8-byte replies status 0. Nothing else is examined.
bool acceptReply(std::span<const std::uint8_t> reply, int count, std::size_t expectedLength, Opcode op);

// A search reply: at least one byte, byte 0 == 0x81, bytes 2..3 == 00 18.
bool acceptSearchReply(std::span<const std::uint8_t> datagram);

}  // namespace tavrik
