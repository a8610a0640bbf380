#pragma once
// What every fuzz target shares: its seed inputs, written out for
// libFuzzer by `TARGET --write-seeds=DIR` (scripts/fuzz does it), and a
// transport that plays a node from scripted replies.
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "core/device_table.h"
#include "core/transport.h"
#include "fuzz/golden_replies.h"

namespace tavrik::fuzz {

// Defined by each target: the inputs its corpus starts from.
std::vector<Bytes> seeds();

// A node that answers every request by its opcode: the scripted reply when
// there is one, else the 8-byte success reply of a write or a command.
class ScriptedNode : public Transport {
 public:
  std::map<std::uint8_t, Bytes> replies;

  int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, int timeoutMs) override;
};

// A read reply as a device sends it: the 8-byte header, then the body.
Bytes readReply(std::uint8_t op, const Bytes& body);

// Every node family group's golden reply to op (OP_READ_INFO,
// OP_READ_NETWORK or OP_READ_PORTS1): seeds for the keyed reply targets.
std::vector<Bytes> nodeGoldenReplies(std::uint8_t op);

// The replies of a Pavo-DMX8 that reads well: information, network and
// port blocks 1 and 2.
ScriptedNode goldenNode();

// A one-entry table with a Pavo-DMX8 selected.
DeviceTable pavo8Table();

// Opens a Pavo-DMX8's option dialog model on node, prints every page
// value as `show` would, and applies (writes what changed).
void exerciseNode(ScriptedNode& node);

// The golden node with the reply to op replaced by data: a keyed reply
// target's whole body.
int fuzzKeyedReply(std::uint8_t op, const std::uint8_t* data, std::size_t size);

}  // namespace tavrik::fuzz
