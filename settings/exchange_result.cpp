/*
 * Classifies how one exchange ended by running it through a wrapper transport. The wrapper
 * forwards each request to the real transport and keeps a copy of the last datagram received. When
 * exchange fails, the copy shows whether the right reply came back with a nonzero status. The
 * stray report tells an unwanted datagram apart from silence.
 */
#include "settings/exchange_result.h"

#include <algorithm>
#include <optional>

#include "core/opcodes.h"
#include "core/user_text.h"

namespace tavrik {

namespace {

// Passes requests through and keeps the last datagram, so that a rejected
// reply can be classified after exchange() has emptied its own copy.
class ReplyWitness : public Transport {
 public:
  explicit ReplyWitness(Transport& inner) : inner_(inner) {}

  int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                  int timeoutMs) override {
    return keep(inner_.SendRequest(request, reply, timeoutMs), reply);
  }

  int SendRequestFor(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, int timeoutMs,
                     const ReplyFilter& accept, std::optional<StrayReply>* stray) override {
    return keep(inner_.SendRequestFor(request, reply, timeoutMs, accept, stray), reply);
  }

  // A complete 8-byte reply with the right code whose status is not 0.
  bool sawRefusal(const OpcodeEntry& row) const {
    // Refusals are recognised only for opcodes whose reply is exactly 8 bytes, and only when all 8
    // arrived.
    return row.replyLength == 8 && count_ == 8 && last_.size() == 8 &&
           last_[0] == row.replyCode && last_[1] != 0;
  }

 private:
  int keep(int count, std::span<const std::uint8_t> reply) {
    count_ = count;
    // A negative count from a failed receive keeps nothing, and a count larger than the buffer
    // keeps only the buffer.
    const auto kept = static_cast<std::size_t>(std::clamp<int>(count_, 0, static_cast<int>(reply.size())));
    last_.assign(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(kept));
    return count_;
  }

  Transport& inner_;
  // -1 until the first request, so sawRefusal stays false if nothing was sent.
  int count_ = -1;
  std::vector<std::uint8_t> last_;
};

}  // namespace

ExchangeResult runExchange(Transport& transport, std::span<const std::uint8_t> request, Opcode op,
                           ProtocolFamily family, std::vector<std::uint8_t>& reply) {
  ReplyWitness witness(transport);
  std::optional<StrayReply> stray;
  if (exchange(witness, request, op, family, reply, {}, &stray)) return ExchangeResult::Ok;
  const auto row = findOpcode(op, family);
  // A refusal is checked before strays, so a status reply counts as Refused even if stray
  // datagrams also came.
  if (row && witness.sawRefusal(*row)) return ExchangeResult::Refused;
  // A stray reported by the transport means datagrams arrived but none was the reply; otherwise
  // nothing came.
  return stray ? ExchangeResult::Unexpected : ExchangeResult::NoAnswer;
}

const char* exchangeResultText(ExchangeResult result) {
  switch (result) {
    case ExchangeResult::Ok: return TAVRIK_TEXT("ModelText", "ok");
    case ExchangeResult::Refused: return TAVRIK_TEXT("ModelText", "refused");
    case ExchangeResult::Unexpected: return TAVRIK_TEXT("ModelText", "unexpected reply");
    case ExchangeResult::NoAnswer: break;
  }
  return TAVRIK_TEXT("ModelText", "no answer");
}

}  // namespace tavrik
