#pragma once
// The synchronous device exchange, by interface so that device operations
// can be tested against a recording fake.
#include <cstdint>
#include <span>
#include <vector>

#include "core/opcodes.h"
#include "core/request.h"

namespace tavrik {

class Transport {
 public:
  virtual ~Transport() = default;
  // Sends request, resending every second, and returns the first datagram
  // that arrives within timeoutMs: > 0 its length (placed at the start of
  // reply; a datagram longer than reply.size() is dropped and waiting goes
  // on), -1 on a socket failure or time-out, 0 when there is no interface
  // (after waiting out the time-out). Blocks the calling thread.
  virtual int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                          int timeoutMs) = 0;
};

// One device operation: sends request and applies the acceptance rules for
// op with the table's reply length and time-out for the given family.
// On success reply holds the whole reply (header included); on failure it
// is left empty.
bool exchange(Transport& transport, std::span<const std::uint8_t> request, Opcode op,
              ProtocolFamily family, std::vector<std::uint8_t>& reply);

}  // namespace tavrik
