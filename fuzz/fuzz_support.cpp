/*
 * Gives the fuzz targets a transport that answers from a map keyed by opcode, builders of read
 * replies and golden node replies, a one-entry device table, and a driver that opens a node model,
 * prints its values and applies them. fuzzKeyedReply swaps one opcode's reply in the golden node
 * and then runs exerciseNode, so each keyed target fuzzes one reply while the others stay well
 * formed. LLVMFuzzerInitialize writes the target's seeds to disk on request and exits.
 */
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "settings/device_text.h"
#include "core/opcodes.h"
#include "core/request.h"
#include "nodes/node_family.h"
#include "nodes/node_options_model.h"
#include "nodes/page_values.h"
#include "tests/nodes/brisa_golden.h"
#include "tests/nodes/gannet8_strip_golden.h"
#include "tests/nodes/gannet_golden.h"
#include "tests/nodes/kling_net_golden.h"
#include "tests/nodes/lyra_rill_golden.h"
#include "tests/nodes/pavo_golden.h"

namespace tavrik::fuzz {

// An empty request has no opcode to key on and gets -1; an empty scripted reply, or one longer
// than the caller's buffer, also gets -1 rather than a partial copy.
int ScriptedNode::SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, int) {
  if (request.empty()) return -1;
  const auto it = replies.find(request[0]);
  // Reply code, zero status, length 8 big-endian in bytes 2 and 3: a header with no body.
  const Bytes ok = {replyCodeOf(static_cast<Opcode>(request[0])), 0, 0, 8, 0, 0, 0, 0};
  const Bytes& answer = it == replies.end() ? ok : it->second;
  if (answer.empty() || answer.size() > reply.size()) return -1;
  std::copy(answer.begin(), answer.end(), reply.begin());
  return static_cast<int>(answer.size());
}

Bytes readReply(std::uint8_t op, const Bytes& body) {
  // Example: an 88-byte network body gives length 96, stored as 0x00, 0x60, as in kNetworkReply's
  // header.
  const std::size_t length = header::kSize + body.size();
  Bytes b{replyCodeOf(static_cast<Opcode>(op)), 0, static_cast<std::uint8_t>(length >> 8),
          static_cast<std::uint8_t>(length), 0, 0, 0, 0};
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// For OP_READ_INFO the golden replies are whole, header included; for the other two only bodies
// exist and readReply adds the header. Any other op gives an empty list.
std::vector<Bytes> nodeGoldenReplies(std::uint8_t op) {
  using namespace golden;
  if (op == OP_READ_INFO)
    return {pavoInfoReply(), gannetInfoReply(), gannetStripInfoReply(), klingNetInfoReply(),
            stripControllerInfoReply(), brisaInfoReply()};
  std::vector<Bytes> bodies;
  if (op == OP_READ_NETWORK)
    bodies = {pavoNetwork(), gannetNetwork(), gannetStripNetwork(), klingNetNetwork(), stripControllerNetwork(),
              brisaNetwork()};
  if (op == OP_READ_PORTS1)
    bodies = {pavoPorts1(), gannetPorts1(), klingNetPorts1(), lyraPorts1(), rillPorts1(), brisaPorts1()};
  std::vector<Bytes> replies;
  for (const Bytes& body : bodies) replies.push_back(readReply(op, body));
  return replies;
}

ScriptedNode goldenNode() {
  ScriptedNode node;
  // Port block 2 is port block 1's bytes with the first byte set to 0x85.
  Bytes ports2 = kPortReply;
  ports2[0] = 0x85;
  node.replies = {{OP_READ_INFO, kInfoReply}, {OP_READ_NETWORK, kNetworkReply}, {OP_READ_PORTS1, kPortReply},
                  {OP_READ_PORTS2, ports2}};
  return node;
}

DeviceTable pavo8Table() {
  DeviceTable table;
  // subspan(8) skips the header so fromBytes sees the record alone.
  table.append(SummaryInfo::fromBytes(std::span(kRecordReply).subspan(8)));
  table.setSelectedIndex(0);
  return table;
}

void exerciseNode(ScriptedNode& node) {
  const DeviceTable table = pavo8Table();
  NodeOptionsModel model(*findNodeFamily(table.at(0).typeCode()), node, *table.selected());
  // A failed open ends the run with nothing listed or written.
  if (model.open().failed()) return;
  std::string shown;
  // shown is never read; building it only runs both text forms over every value.
  for (const NamedValue& v : listPageValues(model)) shown += quotedDeviceText(v.value) + jsonDeviceText(v.value);
  model.ApplyChanges();
}

int fuzzKeyedReply(std::uint8_t op, const std::uint8_t* data, std::size_t size) {
  ScriptedNode node = goldenNode();
  // Adds or replaces op's reply, so the fuzzed bytes, even empty or oversized, reach SendRequest
  // as that read's answer.
  node.replies[op] = Bytes(data, data + size);
  exerciseNode(node);
  return 0;
}

}  // namespace tavrik::fuzz

// `TARGET --write-seeds=DIR` writes the target's seeds into DIR and exits
// before libFuzzer starts.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string flag = "--write-seeds=";
  for (int i = 1; i < *argc; ++i) {
    const std::string arg = (*argv)[i];
    // rfind at position 0 is a prefix test.
    if (arg.rfind(flag, 0) != 0) continue;
    const auto all = tavrik::fuzz::seeds();
    for (std::size_t n = 0; n < all.size(); ++n) {
      // Each seed goes to DIR/seedN with N its index; the directory must already exist.
      std::ofstream out(arg.substr(flag.size()) + "/seed" + std::to_string(n), std::ios::binary);
      out.write(reinterpret_cast<const char*>(all[n].data()), static_cast<std::streamsize>(all[n].size()));
    }
    std::exit(0);
  }
  return 0;
}
