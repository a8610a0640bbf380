#pragma once
// A recording fake transport that plays one node: it records every request
// and answers from the blocks it holds, with faults switchable per opcode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/device_table.h"
#include "core/opcodes.h"
#include "core/request.h"
#include "core/transport.h"
#include "settings/device_info_block.h"
#include "nodes/network_block.h"
#include "nodes/port_block.h"

namespace tavrik::test {

using Bytes = std::vector<std::uint8_t>;

// The example key: type code 0x90000008, MAC 00:1A:2B:3C:4D:5E.
inline DeviceKey exampleKey(std::uint32_t typeCode = 0x90000008) {
  DeviceKey key{0, 0, 0, 0, 0x00, 0x00, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  for (int i = 0; i < 4; ++i) key[i] = static_cast<std::uint8_t>(typeCode >> (8 * i));
  return key;
}

// A device table holding one device with the given type code, selected.
inline DeviceTable tableWith(std::uint32_t typeCode) {
  DeviceTable table;
  const DeviceKey key = exampleKey(typeCode);
  table.append(SummaryInfo::fromBytes(key));
  table.setSelectedIndex(0);
  return table;
}

class FakeNode : public Transport {
 public:
  enum class Fault { None, Silent, Refuse, WrongCode, ShortReply };

  DeviceInfoBlock info{};
  NetworkBlock network{};
  PortBlock ports[3]{};
  std::map<Opcode, Fault> faults;
  std::vector<Bytes> requests;
  std::vector<int> timeouts;

  int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                  int timeoutMs) override {
    requests.emplace_back(request.begin(), request.end());
    timeouts.push_back(timeoutMs);
    const auto op = static_cast<Opcode>(request[0]);
    const auto fault = faults.count(op) ? faults.at(op) : Fault::None;
    if (fault == Fault::Silent) return -1;
    Bytes answer = answerTo(op);
    if (answer.empty()) return -1;
    if (fault == Fault::Refuse) answer[1] = 1;
    if (fault == Fault::WrongCode) answer[0] ^= 0x01;
    if (fault == Fault::ShortReply) answer.pop_back();
    if (answer.size() > reply.size()) return -1;  // dropped, as the transport does
    std::copy(answer.begin(), answer.end(), reply.begin());
    return static_cast<int>(answer.size());
  }

  std::vector<int> opcodes() const {
    std::vector<int> ops;
    for (const auto& r : requests) ops.push_back(r[0]);
    return ops;
  }

  // The body of the last request with this opcode (bytes 20..).
  Bytes lastBody(Opcode op) const {
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
      if ((*it)[0] == op) return Bytes(it->begin() + kBodyOffset, it->end());
    }
    return {};
  }

 private:
  static Bytes withBody(Opcode op, std::span<const std::uint8_t> body) {
    Bytes b(header::kSize + body.size(), 0);
    b[0] = replyCodeOf(op);
    std::copy(body.begin(), body.end(), b.begin() + header::kSize);
    return b;
  }

  Bytes answerTo(Opcode op) const {
    switch (op) {
      case OP_READ_INFO: {
        Bytes b(info.begin(), info.end());
        b[0] = replyCodeOf(op);
        return b;
      }
      case OP_READ_NETWORK: return withBody(op, network);
      case OP_READ_PORTS1:
      case OP_READ_PORTS2:
      case OP_READ_PORTS3: return withBody(op, ports[op - OP_READ_PORTS1]);
      default: return withBody(op, {});  // writes and commands: the 8-byte header
    }
  }
};

// Compares byte for byte and names the first difference.
inline ::testing::AssertionResult sameBytes(std::span<const std::uint8_t> actual,
                                            std::span<const std::uint8_t> expected) {
  const std::size_t n = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure()
             << "first difference at byte " << i << ": got 0x" << std::hex << int(actual[i])
             << ", expected 0x" << int(expected[i]);
    }
  }
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << "length " << actual.size() << ", expected " << expected.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tavrik::test
