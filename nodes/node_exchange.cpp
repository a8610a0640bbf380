/*
 * Carries out the node exchange operations through runExchange with the Node protocol family.
 * Reads send a checked request and copy a fixed-size block that starts at byte header::kSize of
 * the reply. Writes send the block in a write request, and Apply is a bare command whose reply is
 * dropped. Port blocks 1 to 3 map to consecutive opcodes counted from the first port opcode.
 */
#include "nodes/node_exchange.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/opcodes.h"

namespace tavrik {

namespace {

constexpr int kPortBlockCount = 3;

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
  // A reply too short to hold the block counts as no answer, and out is left unchanged.
  if (reply.size() < from + N) return ExchangeResult::NoAnswer;  // table and block disagree
  // The block is copied only after the size check, so out changes only on Ok.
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

// Block n uses the opcode n - 1 past the first: block 3 gives OP_READ_PORTS1 + 2.
Opcode portOpcode(Opcode first, int n) { return static_cast<Opcode>(first + n - 1); }

}  // namespace

ExchangeResult ReadNetworkBlock(Transport& transport, const DeviceKey& key, NetworkBlock& out) {
  return readBlock(transport, key, OP_READ_NETWORK, header::kSize, out);
}

ExchangeResult ReadPortBlock(Transport& transport, const DeviceKey& key, int blockNumber,
                             PortBlock& out) {
  // The number is checked before the opcode is formed, so no opcode outside the three port opcodes
  // is ever sent.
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

}  // namespace tavrik
