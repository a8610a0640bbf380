/*
 * Checks request framing and reply acceptance against fixed bytes. The CRC-16/MODBUS check word is
 * tested in both its fast and table-only forms, followed by the builders for checked, plain, write
 * and search requests, the acceptReply and acceptSearchReply rules, and the opcode table's
 * per-family lengths, reply codes and time-outs. Last comes exchange, which looks up a table row,
 * sends through a Transport and keeps the reply only when it is accepted. ScriptedTransport stands
 * in for the network, so the tests can see what exchange passes down and whether it sends at all.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/crc16.h"
#include "core/opcodes.h"
#include "core/request.h"
#include "core/transport.h"

namespace tavrik {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Names the first differing byte instead of dumping both buffers.
::testing::AssertionResult sameBytes(const Bytes& expected, const Bytes& actual) {
  // A length mismatch is reported first, because comparing bytes past the shorter buffer would
  // read out of range.
  if (expected.size() != actual.size()) {
    return ::testing::AssertionFailure() << "length " << actual.size() << ", expected " << expected.size();
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] != actual[i]) {
      return ::testing::AssertionFailure() << "byte " << i << " is 0x" << std::hex << int(actual[i])
                                           << ", expected 0x" << int(expected[i]);
    }
  }
  return ::testing::AssertionSuccess();
}

// Twelve bytes, laid out as the worked query below spells them: a little-endian type code, two key
// bytes and a six-byte MAC.
const DeviceKey kPavo8Key = {0x08, 0x00, 0x00, 0x90, 0x00, 0x00, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

TEST(CheckWord, StoresStandardCheckValuesHighByteFirst) {
  const std::string text = "123456789";
  Bytes nine(text.begin(), text.end());
  // The two zero bytes added after the nine characters receive the check word over them, 0x4B37,
  // stored as 0x4B then 0x37.
  nine.resize(11);
  putCheckWord(nine, 9, 9);
  EXPECT_EQ(nine[9], 0x4B);
  EXPECT_EQ(nine[10], 0x37);

  // Twenty zero bytes must give 0x1B24, high byte first.
  Bytes zeros(22, 0);
  putCheckWord(zeros, 20, 20);
  EXPECT_EQ(zeros[20], 0x1B);
  EXPECT_EQ(zeros[21], 0x24);
}

// The check word is taken several bytes a step, folded where the processor
// can and by tables everywhere; every length, whatever is left over after
// none, one or several whole steps, agrees with the polynomial taken one
// bit at a time.
TEST(CheckWord, EveryLengthAgreesWithTheBitwiseDefinition) {
  // Reference form: start at 0xFFFF, shift right one bit at a time, and XOR in 0xA001 whenever a 1
  // falls out, with no final XOR.
  const auto bitwise = [](std::span<const std::uint8_t> data) {
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t byte : data) {
      crc ^= byte;
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
  };
  Bytes data;
  // Lengths 0 to 299 are compared before each push, so n is the current length and the empty
  // buffer is included.
  for (int n = 0; n < 300; ++n) {
    EXPECT_EQ(crc16Modbus(data), bitwise(data)) << n << " bytes";
    EXPECT_EQ(crc16ModbusPortable(data), bitwise(data)) << n << " bytes, tables alone";
    // The pattern is taken modulo 256 by the cast, so every byte value recurs across the run.
    data.push_back(static_cast<std::uint8_t>(0xF1 - 37 * n));
  }
}

// Fixed words for lengths just below, at and past whole steps, an upgrade
// packet's 268 bytes and a long run: whatever way the word is taken, these
// stay.
TEST(CheckWord, LongRunsKeepTheirWords) {
  Bytes data;
  for (int n = 0; n < 999; ++n) data.push_back(static_cast<std::uint8_t>(0xF1 - 37 * n));
  const struct {
    std::size_t length;
    std::uint16_t word;
  } cases[] = {{31, 0x29B1}, {32, 0x9268}, {33, 0x1252}, {48, 0xE5B2}, {268, 0xCD81}, {999, 0x2E0F}};
  for (const auto& c : cases) {
    // Both forms must give the same fixed word for each prefix of the one 999-byte run.
    EXPECT_EQ(crc16Modbus(std::span(data).first(c.length)), c.word) << c.length << " bytes";
    EXPECT_EQ(crc16ModbusPortable(std::span(data).first(c.length)), c.word) << c.length << " bytes, tables alone";
  }
}

TEST(Requests, QueryDeviceMatchesWorkedExample) {
  const Bytes expected = {
      0x02, 0x00, 0x00, 0x18,                          // OP_QUERY_DEVICE, status 0, length 24
      0x00, 0x00, 0x00, 0x00,                          // reserved
      0x08, 0x00, 0x00, 0x90,                          // type code 0x90000008, little-endian
      0x00, 0x00,                                      // key bytes
      0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,              // MAC
      0xA5, 0xBE,                                      // check word over bytes 0..19, high byte first
      0x00, 0x00,                                      // trailing zeros
  };
  EXPECT_TRUE(sameBytes(expected, buildCheckedRequest(OP_QUERY_DEVICE, kPavo8Key)));
}

TEST(Requests, LengthFieldIsTheWholeDatagram) {
  // A plain request has no check word: 4 header bytes, 4 reserved bytes and the 12-byte key make
  // 20, which is 0x14 in the length field.
  const auto plain = buildPlainRequest(OP_READ_INFO, kPavo8Key);
  EXPECT_TRUE(sameBytes(Bytes{0x16, 0x00, 0x00, 0x14, 0, 0, 0, 0, 0x08, 0x00, 0x00, 0x90, 0x00, 0x00, 0x00, 0x1A,
                              0x2B, 0x3C, 0x4D, 0x5E},
                        plain));

  // A write request is the 20-byte plain layout followed by the body, here 88 bytes. That gives
  // 108 = 0x006C, stored high byte first in bytes 2 and 3.
  const Bytes body(88, 0xEE);
  const auto write = buildWriteRequest(OP_WRITE_NETWORK, kPavo8Key, body);
  ASSERT_EQ(write.size(), 108u);
  EXPECT_EQ(write[2], 0x00);
  EXPECT_EQ(write[3], 0x6C);
  EXPECT_EQ(write[19], 0x5E);  // key ends right before the body
  EXPECT_EQ(write[20], 0xEE);
  EXPECT_EQ(write[107], 0xEE);
}

TEST(Requests, SearchCarriesAtMost84Keys) {
  // With no keys the search request is the bare 8-byte header, with length field 8.
  EXPECT_TRUE(sameBytes(Bytes{0x01, 0, 0x00, 0x08, 0, 0, 0, 0}, buildSearchRequest({})));

  // Key i is filled with the value i, so a byte tells which key landed where. Of the 85 keys only
  // 84 are carried: 8 + 84 × 12 = 1016 = 0x03F8, and the last one listed is key 83.
  std::vector<DeviceKey> keys(85);
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i].fill(static_cast<std::uint8_t>(i));
  const auto request = buildSearchRequest(keys);
  ASSERT_EQ(request.size(), 1016u);
  EXPECT_EQ(request[2], 0x03);
  EXPECT_EQ(request[3], 0xF8);
  EXPECT_EQ(request[8], 0);             // first key
  EXPECT_EQ(request[8 + 12 * 83], 83);  // last key listed
}

// count is what the transport reported (negative for a time-out, 0 when there is no interface);
// expected is the reply length the table gives.
struct AcceptCase {
  const char* what;
  Bytes reply;
  int count;
  std::size_t expected;
  Opcode op;
  bool accepted;
};

// Only the code and status bytes are set and the length field is left as filler, which is how the
// cases show that it is ignored.
Bytes replyOf(std::uint8_t code, std::size_t length, std::uint8_t status = 0, std::uint8_t filler = 0) {
  Bytes bytes(length, filler);
  bytes[0] = code;
  if (length > 1) bytes[1] = status;
  return bytes;
}

TEST(Acceptance, FollowsLengthCodeAndStatusOnly) {
  // Read together, the cases accept a reply only when count equals expected and fits the buffer,
  // and the code is the opcode with bit 7 set; a query takes 0x81 instead of 0x82. Status is
  // checked on the 8-byte write and apply replies but not on 96-byte ones.
  const AcceptCase cases[] = {
      {"read, exact", replyOf(0x83, 96), 96, 96, OP_READ_NETWORK, true},
      {"length field and reserved ignored", replyOf(0x83, 96, 0, 0x5A), 96, 96, OP_READ_NETWORK, true},
      {"status ignored on long replies", replyOf(0x83, 96, 1), 96, 96, OP_READ_NETWORK, true},
      {"95 bytes", replyOf(0x83, 96), 95, 96, OP_READ_NETWORK, false},
      {"97 bytes", replyOf(0x83, 97), 97, 96, OP_READ_NETWORK, false},
      {"time-out", replyOf(0x83, 96), -1, 96, OP_READ_NETWORK, false},
      {"no interface", replyOf(0x83, 96), 0, 96, OP_READ_NETWORK, false},
      {"code without bit 7", replyOf(0x03, 96), 96, 96, OP_READ_NETWORK, false},
      {"another opcode's reply", replyOf(0x84, 96), 96, 96, OP_READ_NETWORK, false},
      {"write ok", replyOf(0x87, 8), 8, 8, OP_WRITE_NETWORK, true},
      {"write status 1", replyOf(0x87, 8, 1), 8, 8, OP_WRITE_NETWORK, false},
      {"apply status 0", replyOf(0xFE, 8), 8, 8, OP_APPLY, true},
      {"query answered like a search", replyOf(0x81, 96), 96, 96, OP_QUERY_DEVICE, true},
      {"query with opcode | 0x80", replyOf(0x82, 96), 96, 96, OP_QUERY_DEVICE, false},
      {"count beyond the buffer", replyOf(0x83, 60), 96, 96, OP_READ_NETWORK, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(acceptReply(c.reply, c.count, c.expected, c.op), c.accepted) << c.what;
  }
}

TEST(Acceptance, SearchReplyNeedsCodeAndLengthField24) {
  const struct {
    const char* what;
    Bytes datagram;
    bool accepted;
  } cases[] = {
      {"full reply", [] { auto b = replyOf(0x81, 96); b[3] = 0x18; return b; }(), true},
      {"header only", {0x81, 0x00, 0x00, 0x18}, true},
      {"status ignored", {0x81, 0x07, 0x00, 0x18, 1, 2}, true},
      {"length field 96", [] { auto b = replyOf(0x81, 96); b[3] = 0x60; return b; }(), false},
      {"wrong code", {0x82, 0x00, 0x00, 0x18}, false},
      {"three bytes", {0x81, 0x00, 0x00}, false},
      {"one byte", {0x81}, false},
      {"empty", {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(acceptSearchReply(c.datagram), c.accepted) << c.what;
}

TEST(OpcodeTable, OneRowPerOpcodeAndFamily) {
  // There are 25 rows, unique by opcode and family together; one opcode may have rows in several
  // families.
  const auto table = opcodeTable();
  EXPECT_EQ(table.size(), 25u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      EXPECT_FALSE(table[i].opcode == table[j].opcode && table[i].family == table[j].family) << table[i].name;
    }
  }
}

TEST(OpcodeTable, LengthsDifferPerFamily) {
  using F = ProtocolFamily;
  const struct {
    Opcode op;
    F family;
    std::uint16_t request;
    std::uint8_t code;
    std::uint16_t reply;
    int timeout;
  } rows[] = {
      {OP_QUERY_DEVICE, F::DeviceList, 24, 0x81, 96, 4000},  {OP_READ_NETWORK, F::Node, 24, 0x83, 96, 3000},
      {OP_READ_NETWORK, F::SerialServer, 20, 0x83, 64, 3000}, {OP_READ_NETWORK, F::WifiModule, 24, 0x83, 68, 3000},
      {OP_READ_PORTS1, F::SerialServer, 20, 0x84, 236, 3000}, {OP_READ_PORTS3, F::SerialServer, 20, 0x86, 368, 3000},
      {OP_WRITE_NETWORK, F::WifiModule, 80, 0x87, 8, 3000},  {OP_WRITE_PORTS3, F::SerialServer, 380, 0x8A, 8, 3000},
      {OP_READ_INFO, F::SerialServer, 20, 0x96, 76, 3000},   {OP_RESTORE_DEFAULTS, F::Node, 24, 0xFF, 8, 3000},
  };
  for (const auto& r : rows) {
    const auto entry = findOpcode(r.op, r.family);
    ASSERT_TRUE(entry) << int(r.op);
    EXPECT_EQ(entry->requestLength, r.request) << entry->name;
    EXPECT_EQ(entry->replyCode, r.code) << entry->name;
    EXPECT_EQ(entry->replyLength, r.reply) << entry->name;
    EXPECT_EQ(entry->timeoutMs, r.timeout) << entry->name;
  }
  // A pair with no row gives an empty result rather than another family's row.
  EXPECT_FALSE(findOpcode(OP_READ_PORTS1, F::WifiModule));
  EXPECT_FALSE(findOpcode(OP_APPLY, F::SerialServer));
}

// Records the request and plays one scripted datagram.
class ScriptedTransport : public Transport {
 public:
  // answer is copied into the reply buffer up to its capacity, and result is returned as the count
  // whatever answer holds.
  Bytes answer;
  int result = 0;
  int calls = 0;
  Bytes lastRequest;
  std::size_t lastCapacity = 0;
  int lastTimeout = 0;

  int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, int timeoutMs) override {
    ++calls;
    lastRequest.assign(request.begin(), request.end());
    lastCapacity = reply.size();
    lastTimeout = timeoutMs;
    std::copy_n(answer.begin(), std::min(answer.size(), reply.size()), reply.begin());
    return result;
  }
};

TEST(Exchange, UsesTheTableForCapacityAndTimeout) {
  ScriptedTransport transport;
  transport.answer = replyOf(0x81, 96, 0, 0x33);
  transport.result = 96;
  const auto request = buildCheckedRequest(OP_QUERY_DEVICE, kPavo8Key);
  Bytes reply;
  // Capacity 96 and timeout 4000 can only come from the DeviceList row for OP_QUERY_DEVICE, since
  // the call passes neither.
  ASSERT_TRUE(exchange(transport, request, OP_QUERY_DEVICE, ProtocolFamily::DeviceList, reply));
  EXPECT_EQ(transport.lastRequest, request);
  EXPECT_EQ(transport.lastCapacity, 96u);
  EXPECT_EQ(transport.lastTimeout, 4000);
  // The reply holds exactly the 96 counted bytes.
  EXPECT_EQ(reply, transport.answer);
}

TEST(Exchange, FailureLeavesReplyEmpty) {
  ScriptedTransport transport;
  // The reply has status 1 on an 8-byte write reply, so it is refused, and the reply that started
  // with 5 bytes comes back empty.
  transport.answer = replyOf(0x87, 8, 1);
  transport.result = 8;
  Bytes reply(5, 1);
  EXPECT_FALSE(exchange(transport, Bytes(108), OP_WRITE_NETWORK, ProtocolFamily::Node, reply));
  EXPECT_TRUE(reply.empty());

  // A row the family never sends: nothing goes out.
  EXPECT_FALSE(exchange(transport, Bytes(24), OP_APPLY, ProtocolFamily::WifiModule, reply));
  // Still one call: with no WifiModule row for OP_APPLY, exchange returns false before touching
  // the transport.
  EXPECT_EQ(transport.calls, 1);
}

}  // namespace
}  // namespace tavrik
