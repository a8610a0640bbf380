#pragma once
// The synchronous device exchange, by interface so that device operations
// can be tested against a recording fake.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/opcodes.h"
#include "core/request.h"

namespace tavrik {

// A datagram that came back but was not the awaited reply: its first byte
// and its whole length, so that the user hears "unexpected reply", not
// "no answer".
struct StrayReply {
  std::uint8_t code = 0;
  std::size_t length = 0;
};

// "unexpected reply (code 0x82, 96 bytes)".
std::string strayReplyText(const StrayReply& stray);

// Whether one datagram can be the awaited reply.
using ReplyFilter = std::function<bool(std::span<const std::uint8_t> datagram)>;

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

  // As SendRequest, but a datagram that `accept` turns away (or one longer
  // than reply) does not end the wait: it goes on until an accepted datagram
  // arrives or the time-out passes, so that one stray datagram cannot hide
  // the device's answer. The last datagram turned away is described in
  // *stray (left as it is when none was). This base version, for fakes,
  // takes the first datagram SendRequest gives and judges it alone.
  virtual int SendRequestFor(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                             int timeoutMs, const ReplyFilter& accept, std::optional<StrayReply>* stray);
};

// The datagrams that can be op's reply for family: exactly the table's reply
// length and the reply code. A status byte is not looked at here: a refusal
// is the device's answer.
ReplyFilter replyShapeFilter(Opcode op, ProtocolFamily family);

// One device operation: sends request and applies the acceptance rules for
// op with the table's reply length and time-out for the given family.
// Datagrams of another length or code do not end the wait; nor do those that
// `also` (when given) turns away. On success reply holds the whole reply
// (header included); on failure it is left empty and *stray (when given)
// describes the last datagram turned away, if one came.
bool exchange(Transport& transport, std::span<const std::uint8_t> request, Opcode op,
              ProtocolFamily family, std::vector<std::uint8_t>& reply,
              const ReplyFilter& also = {}, std::optional<StrayReply>* stray = nullptr);

}  // namespace tavrik
