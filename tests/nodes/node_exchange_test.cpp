// Exchange operations: request forms and the acceptance of replies.
#include <gtest/gtest.h>

#include "fake_node.h"
#include "nodes/node_exchange.h"

namespace tavrik::test {
namespace {

using Fault = FakeNode::Fault;

// Fills the first and last bytes of the 88-byte network block (0 and 87), so a body copied from a
// shifted offset or cut short fails sameBytes.
TEST(NodeExchange, ReadsSendAKeyedCheckedRequestAndDeliverTheBody) {
  FakeNode node;
  node.network[0] = 'X';
  node.network[87] = 0x77;
  NetworkBlock out{};
  ASSERT_EQ(ReadNetworkBlock(node, exampleKey(), out), ExchangeResult::Ok);
  EXPECT_TRUE(sameBytes(out, node.network));

  // at(0) throws instead of reading past the end, so a read that sent no request fails here rather
  // than crashing.
  const Bytes& request = node.requests.at(0);
  // OP_READ_NETWORK, length 24, the key at 8, two zero bytes after the check word.
  ASSERT_EQ(request.size(), 24u);
  EXPECT_EQ(request[0], OP_READ_NETWORK);
  EXPECT_EQ(request[3], 24);
  // Compares a twelve-byte window that starts at byte 8 against the example key.
  EXPECT_TRUE(sameBytes(std::span(request).subspan(8, 12), exampleKey()));
  EXPECT_EQ(request[22], 0);
  EXPECT_EQ(request[23], 0);
  // Each exchange records the timeout it was given; a read is expected to pass 3000.
  EXPECT_EQ(node.timeouts.at(0), 3000);
}

// A block number n from 1 to 3 selects the nth ports opcode: reading block 3 returns the fake's
// ports[2], and writing block 2 sends OP_WRITE_PORTS2. That write request is 72 bytes long,
// against 24 for the read.
TEST(NodeExchange, PortBlockNumberChoosesTheOpcode) {
  FakeNode node;
  node.ports[2][5] = 0x42;
  PortBlock out{};
  ASSERT_EQ(ReadPortBlock(node, exampleKey(), 3, out), ExchangeResult::Ok);
  EXPECT_EQ(out[5], 0x42);
  EXPECT_EQ(WritePortBlock(node, exampleKey(), 2, out), ExchangeResult::Ok);
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_READ_PORTS3, OP_WRITE_PORTS2}));
  EXPECT_EQ(node.requests[1].size(), 72u);

  // Block numbers outside 1..3 send nothing.
  EXPECT_EQ(ReadPortBlock(node, exampleKey(), 0, out), ExchangeResult::NoAnswer);
  // Both out-of-range numbers return NoAnswer; the request count staying at 2 shows nothing went
  // out.
  EXPECT_EQ(WritePortBlock(node, exampleKey(), 4, out), ExchangeResult::NoAnswer);
  EXPECT_EQ(node.requests.size(), 2u);
}

// One reply scenario: the fake applies fault to op's reply, and the exchange must report expected.
// The string what labels the failure message.
struct AcceptCase {
  const char* what;
  Opcode op;
  Fault fault;
  ExchangeResult expected;
};

class Acceptance : public ::testing::TestWithParam<AcceptCase> {};

// The node's network is filled with 0x11 and the destination block with 0xEE. A failed read that
// still copied the reply body would therefore show 0x11 at block[0].
TEST_P(Acceptance, ClassifiesTheReply) {
  const AcceptCase& c = GetParam();
  FakeNode node;
  node.network.fill(0x11);
  node.faults[c.op] = c.fault;
  NetworkBlock block{};
  block.fill(0xEE);
  ExchangeResult result{};
  // OP_RESTORE_DEFAULTS reaches the default branch, as would any opcode other than the three named
  // cases.
  switch (c.op) {
    case OP_READ_NETWORK: result = ReadNetworkBlock(node, exampleKey(), block); break;
    case OP_WRITE_NETWORK: result = WriteNetworkBlock(node, exampleKey(), block); break;
    case OP_APPLY: result = SendApply(node, exampleKey()); break;
    default: result = SendRestoreDefaults(node, exampleKey()); break;
  }
  EXPECT_EQ(result, c.expected) << c.what;
  if (c.op == OP_READ_NETWORK && c.expected != ExchangeResult::Ok) {
    EXPECT_EQ(block[0], 0xEE) << "a failed read delivers nothing";
  }
}

// Writes, apply and restore read a status byte, so Refuse gives Refused. A wrong opcode or a short
// reply gives Unexpected, and only Silent gives NoAnswer. The labels record the length of short
// reply the fake sends for each operation.
INSTANTIATE_TEST_SUITE_P(
    Replies, Acceptance,
    ::testing::Values(
        AcceptCase{"write accepted", OP_WRITE_NETWORK, Fault::None, ExchangeResult::Ok},
        AcceptCase{"write status 1", OP_WRITE_NETWORK, Fault::Refuse, ExchangeResult::Refused},
        // A reply of the wrong shape is said as such, not as silence.
        AcceptCase{"write wrong code", OP_WRITE_NETWORK, Fault::WrongCode, ExchangeResult::Unexpected},
        AcceptCase{"write 7 bytes", OP_WRITE_NETWORK, Fault::ShortReply, ExchangeResult::Unexpected},
        AcceptCase{"write silent", OP_WRITE_NETWORK, Fault::Silent, ExchangeResult::NoAnswer},
        AcceptCase{"apply status 1", OP_APPLY, Fault::Refuse, ExchangeResult::Refused},
        AcceptCase{"defaults accepted", OP_RESTORE_DEFAULTS, Fault::None, ExchangeResult::Ok},
        // Reads examine no status byte.
        AcceptCase{"read status 1", OP_READ_NETWORK, Fault::Refuse, ExchangeResult::Ok},
        AcceptCase{"read 95 bytes", OP_READ_NETWORK, Fault::ShortReply, ExchangeResult::Unexpected},
        AcceptCase{"read wrong code", OP_READ_NETWORK, Fault::WrongCode, ExchangeResult::Unexpected},
        AcceptCase{"read silent", OP_READ_NETWORK, Fault::Silent, ExchangeResult::NoAnswer}));

}  // namespace
}  // namespace tavrik::test
