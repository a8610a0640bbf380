/*
 * Judges reply datagrams in three layers. The base SendRequestFor judges the one datagram
 * SendRequest returns. replyShapeFilter builds the length-and-code test from the opcode table.
 * exchange combines that test with an optional extra filter, sizes the buffer from the table and
 * passes the result through acceptReply before handing the reply over.
 */
#include "core/transport.h"

#include <cstdio>

namespace tavrik {

std::string strayReplyText(const StrayReply& stray) {
  char text[64];
  // For example, code 0x82 and 96 bytes; snprintf cuts the text at 64 bytes.
  std::snprintf(text, sizeof text, "unexpected reply (code 0x%02X, %zu bytes)", static_cast<unsigned>(stray.code),
                stray.length);
  return text;
}

int Transport::SendRequestFor(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, int timeoutMs,
                              const ReplyFilter& accept, std::optional<StrayReply>* stray) {
  const int count = SendRequest(request, reply, timeoutMs);
  // Zero and negative results pass through unchanged; a count larger than the buffer is also
  // returned without being judged.
  if (count <= 0 || static_cast<std::size_t>(count) > reply.size()) return count;
  const auto datagram = reply.first(static_cast<std::size_t>(count));
  if (!accept || accept(datagram)) return count;
  // count is positive here, so the datagram has a first byte to report.
  if (stray) *stray = StrayReply{datagram[0], datagram.size()};
  return -1;
}

ReplyFilter replyShapeFilter(Opcode op, ProtocolFamily family) {
  const auto entry = findOpcode(op, family);
  // An opcode missing from the table gives length 0, and its filter then turns away every
  // datagram.
  const std::size_t length = entry ? entry->replyLength : 0;
  const std::uint8_t code = replyCodeOf(op);
  return [length, code](std::span<const std::uint8_t> d) { return d.size() == length && d[0] == code; };
}

bool exchange(Transport& transport, std::span<const std::uint8_t> request, Opcode op,
              ProtocolFamily family, std::vector<std::uint8_t>& reply, const ReplyFilter& also,
              std::optional<StrayReply>* stray) {
  reply.clear();
  const auto entry = findOpcode(op, family);
  if (!entry) return false;
  const ReplyFilter shape = replyShapeFilter(op, family);
  // The lambda captures shape and also by reference; accept is used only during this call, so both
  // are still alive when it runs.
  const ReplyFilter accept = [&](std::span<const std::uint8_t> d) { return shape(d) && (!also || also(d)); };
  // The buffer is exactly the table's reply length, so only a datagram of that length can be
  // accepted.
  std::vector<std::uint8_t> buffer(entry->replyLength, 0);
  const int count = transport.SendRequestFor(request, buffer, entry->timeoutMs, accept, stray);
  if (!acceptReply(buffer, count, entry->replyLength, op)) return false;
  // reply was cleared above and stays empty on every failure path; it gets the buffer only after
  // acceptReply passes.
  reply = std::move(buffer);
  return true;
}

}  // namespace tavrik
