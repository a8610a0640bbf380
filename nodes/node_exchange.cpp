#include "nodes/node_exchange.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/opcodes.h"

namespace tavrik {

namespace {

constexpr int kPortBlockCount = 3;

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
    return row.replyLength == 8 && count_ == 8 && last_.size() == 8 &&
           last_[0] == row.replyCode && last_[1] != 0;
  }

 private:
  int keep(int count, std::span<const std::uint8_t> reply) {
    count_ = count;
    const auto kept = static_cast<std::size_t>(std::clamp<int>(count_, 0, static_cast<int>(reply.size())));
    last_.assign(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(kept));
    return count_;
  }

  Transport& inner_;
  int count_ = -1;
  std::vector<std::uint8_t> last_;
};

ExchangeResult run(Transport& transport, const std::vector<std::uint8_t>& request, Opcode op,
                   std::vector<std::uint8_t>& reply) {
  return runExchange(transport, request, op, ProtocolFamily::Node, reply);
}

// A read of a fixed-size block found at `from` in the reply.
template <std::size_t N>
ExchangeResult readBlock(Transport& transport, const DeviceKey& key, Opcode op, std::size_t from,
                         std::array<std::uint8_t, N>& out) {
  std::vector<std::uint8_t> reply;
  const auto result = run(transport, buildCheckedRequest(op, key), op, reply);
  if (result != ExchangeResult::Ok) return result;
  if (reply.size() < from + N) return ExchangeResult::NoAnswer;  // table and block disagree
  std::copy_n(reply.begin() + static_cast<std::ptrdiff_t>(from), N, out.begin());
  return result;
}

ExchangeResult command(Transport& transport, const DeviceKey& key, Opcode op) {
  std::vector<std::uint8_t> reply;
  return run(transport, buildCheckedRequest(op, key), op, reply);
}

ExchangeResult write(Transport& transport, const DeviceKey& key, Opcode op,
                     std::span<const std::uint8_t> body) {
  std::vector<std::uint8_t> reply;
  return run(transport, buildWriteRequest(op, key, body), op, reply);
}

bool validPortBlock(int n) { return n >= 1 && n <= kPortBlockCount; }

Opcode portOpcode(Opcode first, int n) { return static_cast<Opcode>(first + n - 1); }

}  // namespace

ExchangeResult runExchange(Transport& transport, std::span<const std::uint8_t> request, Opcode op,
                           ProtocolFamily family, std::vector<std::uint8_t>& reply) {
  ReplyWitness witness(transport);
  std::optional<StrayReply> stray;
  if (exchange(witness, request, op, family, reply, {}, &stray)) return ExchangeResult::Ok;
  const auto row = findOpcode(op, family);
  if (row && witness.sawRefusal(*row)) return ExchangeResult::Refused;
  return stray ? ExchangeResult::Unexpected : ExchangeResult::NoAnswer;
}

const char* exchangeResultText(ExchangeResult result) {
  switch (result) {
    case ExchangeResult::Ok: return "ok";
    case ExchangeResult::Refused: return "refused";
    case ExchangeResult::Unexpected: return "unexpected reply";
    case ExchangeResult::NoAnswer: break;
  }
  return "no answer";
}

ExchangeResult ReadDeviceInfo(Transport& transport, const DeviceKey& key, DeviceInfoBlock& out) {
  return readBlock(transport, key, OP_READ_INFO, 0, out);
}

ExchangeResult ReadNetworkBlock(Transport& transport, const DeviceKey& key, NetworkBlock& out) {
  return readBlock(transport, key, OP_READ_NETWORK, header::kSize, out);
}

ExchangeResult ReadPortBlock(Transport& transport, const DeviceKey& key, int blockNumber,
                             PortBlock& out) {
  if (!validPortBlock(blockNumber)) return ExchangeResult::NoAnswer;
  return readBlock(transport, key, portOpcode(OP_READ_PORTS1, blockNumber), header::kSize, out);
}

ExchangeResult WriteNetworkBlock(Transport& transport, const DeviceKey& key,
                                 const NetworkBlock& block) {
  return write(transport, key, OP_WRITE_NETWORK, block);
}

ExchangeResult WritePortBlock(Transport& transport, const DeviceKey& key, int blockNumber,
                              const PortBlock& block) {
  if (!validPortBlock(blockNumber)) return ExchangeResult::NoAnswer;
  return write(transport, key, portOpcode(OP_WRITE_PORTS1, blockNumber), block);
}

ExchangeResult SendApply(Transport& transport, const DeviceKey& key) {
  return command(transport, key, OP_APPLY);
}

ExchangeResult SendRestoreDefaults(Transport& transport, const DeviceKey& key) {
  return command(transport, key, OP_RESTORE_DEFAULTS);
}

}  // namespace tavrik
