#include "core/transport.h"

namespace tavrik {

bool exchange(Transport& transport, std::span<const std::uint8_t> request, Opcode op,
              ProtocolFamily family, std::vector<std::uint8_t>& reply) {
  reply.clear();
  const auto entry = findOpcode(op, family);
  if (!entry) return false;
  std::vector<std::uint8_t> buffer(entry->replyLength, 0);
  const int count = transport.SendRequest(request, buffer, entry->timeoutMs);
  if (!acceptReply(buffer, count, entry->replyLength, op)) return false;
  reply = std::move(buffer);
  return true;
}

}  // namespace tavrik
