#pragma once
// What a simulated device answers to one datagram: checks the framing,
// applies the request to the device (stores written blocks, restores
// defaults) and builds the reply with the device's faults. No sockets here.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/request.h"
#include "sim/sim_device.h"

namespace tavrik::sim {

// The longest reply: a server's last port block (368 bytes), and the byte
// a wrong-length fault adds.
constexpr std::size_t kMaxReplySize = 369;

// One reply, held in place: a search is answered by every device of the
// fleet, and an answer costs no allocation.
struct Answer {
  std::array<std::uint8_t, kMaxReplySize> buffer{};
  std::size_t size = 0;
  int delayMs = 0;   // the device's own lateness (the search spread is added by the caller)
  int copies = 1;    // 2 when the device answers as from every interface

  std::span<const std::uint8_t> bytes() const { return std::span(buffer).first(size); }
};

// The keys a well-formed search request lists; nullopt when the datagram
// is not one (wrong opcode, length field, or length not 8 + 12n, n <= 84).
std::optional<std::vector<DeviceKey>> parseSearch(std::span<const std::uint8_t> request);

// The key of a keyed request (bytes 8..19); nullopt when too short to hold one.
std::optional<DeviceKey> requestKey(std::span<const std::uint8_t> request);

// The device's search reply, or nullopt when it is silent.
std::optional<Answer> answerSearch(const SimDevice& device);

// Handles a keyed request that carries this device's key. nullopt when the
// device ignores it: silent, an opcode its family does not speak, a length
// other than the table's, a wrong length field or a wrong check word.
std::optional<Answer> answerKeyed(SimDevice& device, std::span<const std::uint8_t> request);

}  // namespace tavrik::sim
