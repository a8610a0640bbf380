#pragma once
// A recording fake transport that plays a serial device server or the
// Wi-Fi module: it records every request and answers each opcode with the
// reply it holds, with faults switchable per opcode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "core/device_table.h"
#include "core/opcodes.h"
#include "core/request.h"
#include "core/transport.h"
#include "nodes/fake_node.h"  // Bytes, tableWith, sameBytes

namespace tavrik::test {

class FakeServer : public Transport {
 public:
  enum class Fault { None, Silent, Refuse };

  std::map<Opcode, Bytes> bodies;  // what each read answers after its header
  std::map<Opcode, Fault> faults;
  std::vector<Bytes> requests;

  int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, int) override {
    requests.emplace_back(request.begin(), request.end());
    const auto op = static_cast<Opcode>(request[0]);
    const Fault fault = faults.count(op) ? faults.at(op) : Fault::None;
    if (fault == Fault::Silent) return -1;
    Bytes answer(8, 0);
    answer[0] = replyCodeOf(op);
    if (fault == Fault::Refuse) answer[1] = 1;
    if (bodies.count(op)) answer.insert(answer.end(), bodies.at(op).begin(), bodies.at(op).end());
    if (answer.size() > reply.size()) return -1;
    std::copy(answer.begin(), answer.end(), reply.begin());
    return static_cast<int>(answer.size());
  }

  std::vector<int> opcodes() const {
    std::vector<int> ops;
    for (const auto& r : requests) ops.push_back(r[0]);
    return ops;
  }
};

}  // namespace tavrik::test
