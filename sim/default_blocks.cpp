#include "sim/default_blocks.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/catalogue.h"
#include "core/crc16.h"
#include "sim/family_blocks.h"
#include "sim/server_blocks.h"

namespace tavrik::sim {
namespace {

// Device information reply body (reply offsets minus the 8-byte header).
namespace info {
constexpr std::size_t kSerial = 0;
constexpr std::size_t kFirmware = 4;
constexpr std::size_t kHardware = 20;
constexpr std::size_t kModule = 36;
constexpr std::size_t kTextSize = 16;
constexpr std::size_t kMacA = 54;
constexpr std::size_t kMacB = 62;
}  // namespace info

constexpr std::size_t kPortRecordSize = 12;
constexpr std::size_t kPortRecords = 4;
constexpr std::size_t kPortCheckWord = 48;
constexpr std::uint8_t kFrameRate = 40;

void putBytes(Block& b, std::size_t off, const std::uint8_t* src, std::size_t n) {
  std::copy(src, src + n, b.begin() + static_cast<std::ptrdiff_t>(off));
}

// A text field filled up to its width; a text as long as the field has no
// NUL, as devices do with a 16-character model name.
void putField(Block& b, std::size_t off, std::size_t width, const std::string& text) {
  const std::size_t n = std::min(width, text.size());
  std::copy_n(text.begin(), n, b.begin() + static_cast<std::ptrdiff_t>(off));
}

void putIp(Block& b, std::size_t off, std::uint8_t a, std::uint8_t c, std::uint8_t d, std::uint8_t e) {
  const std::uint8_t ip[4] = {a, c, d, e};
  putBytes(b, off, ip, 4);
}

Block infoBlock(const DeviceIdentity& id, std::size_t size) {
  Block b(size, 0);
  putU32BE(b, info::kSerial, id.serialNumber);
  putField(b, info::kFirmware, info::kTextSize, "V1.0.3");
  putField(b, info::kHardware, info::kTextSize, "V2.1");
  std::string model = modelName(id.typeCode);
  putField(b, info::kModule, info::kTextSize, model.empty() ? "SERIAL-SERVER" : model);
  putBytes(b, info::kMacA, id.mac, 6);
  std::uint8_t macB[6];
  std::copy(id.mac, id.mac + 6, macB);
  macB[5] = static_cast<std::uint8_t>(macB[5] ^ 0x80);  // the second interface's own MAC
  putBytes(b, info::kMacB, macB, 6);
  return b;
}

// IP type follows the record's address: 2.x and 10.x are the node's own
// automatic ranges, anything else is a custom address.
std::uint8_t ipTypeFor(const std::uint8_t ip[4]) {
  if (ip[0] == 2) return 0;
  if (ip[0] == 10) return 1;
  return node_net::kCustomIp;
}

void putStaticTriple(Block& b, std::size_t off, std::uint8_t a, std::uint8_t c, std::uint8_t d,
                     std::uint8_t host) {
  putIp(b, off, a, c, d, host);
  putIp(b, off + 4, 255, 255, 255, 0);
  putIp(b, off + 8, a, c, d, 1);
}

Block nodeNetworkBlock(const DeviceIdentity& id, std::size_t size) {
  using namespace node_net;
  Block b(size, 0);
  putText(b, kName, kNameSize, id.name);
  b[kIpType] = ipTypeFor(id.ip);
  if (b[kIpType] == kCustomIp) {
    putStaticTriple(b, kCurrent, id.ip[0], id.ip[1], id.ip[2], id.ip[3]);
    putStaticTriple(b, kStatic, id.ip[0], id.ip[1], id.ip[2], id.ip[3]);
  } else {
    putBytes(b, kCurrent, id.ip, 4);
    putIp(b, kCurrent + 4, 255, 0, 0, 0);
    putStaticTriple(b, kStatic, 192, 168, 1, id.ip[3]);
  }
  putIp(b, kNodeBCurrent, 2, id.mac[3], id.mac[4], static_cast<std::uint8_t>(id.mac[5] + 1));
  putIp(b, kNodeBCurrent + 4, 255, 0, 0, 0);
  putStaticTriple(b, kNodeBStatic, 192, 168, 2, id.ip[3]);
  return b;
}

// Four output ports numbered on from the ports of the blocks before it.
Block nodePortBlock(std::size_t blockIndex, std::size_t size) {
  Block b(size, 0);
  for (std::size_t slot = 0; slot < kPortRecords; ++slot) {
    const std::size_t r = slot * kPortRecordSize;
    b[r + 0] = 1;  // Output
    b[r + 2] = static_cast<std::uint8_t>(blockIndex * kPortRecords + slot);
    b[r + 3] = kFrameRate;
    b[r + 4] = 1;  // HTP
  }
  return b;
}

// The Wi-Fi module: a name and the address (with mask and gateway);
// the rest stays zero until someone needs more.
Block plainNetworkBlock(const DeviceIdentity& id, std::size_t size) {
  Block b(size, 0);
  putText(b, any_net::kName, node_net::kNameSize, id.name);
  putStaticTriple(b, any_net::kIp, id.ip[0], id.ip[1], id.ip[2], id.ip[3]);
  return b;
}

Block blockFor(const DeviceIdentity& id, ProtocolFamily family, Opcode op, std::size_t size) {
  if (op == OP_READ_INFO) return infoBlock(id, size);
  if (family == ProtocolFamily::SerialServer) return *serverBlock(id, op, size);
  if (op == OP_READ_NETWORK)
    return family == ProtocolFamily::Node ? nodeNetworkBlock(id, size) : plainNetworkBlock(id, size);
  if (family == ProtocolFamily::Node) return nodePortBlock(static_cast<std::size_t>(op - OP_READ_PORTS1), size);
  return Block(size, 0);
}

}  // namespace

BlockMap defaultBlocks(const DeviceIdentity& identity, ProtocolFamily family) {
  BlockMap blocks;
  for (Opcode op : readOpcodesOf(family)) blocks.emplace(op, blockFor(identity, family, op, *blockSize(op, family)));
  shapeFamilyBlocks(blocks, identity.typeCode);
  for (auto& [op, b] : blocks) refreshCheckWord(b, op, family);
  return blocks;
}

void refreshCheckWord(Block& block, Opcode readOp, ProtocolFamily family) {
  std::size_t at = 0;
  if (family == ProtocolFamily::Node && readOp == OP_READ_NETWORK) at = node_net::kCheckWord;
  if (family == ProtocolFamily::Node && readOp >= OP_READ_PORTS1 && readOp <= OP_READ_PORTS3)
    at = kPortCheckWord;
  if (family == ProtocolFamily::WifiModule && readOp == OP_READ_NETWORK) at = any_net::kWifiCheckWord;
  if (at == 0 || block.size() < at + 2) return;
  putCheckWord(block, static_cast<std::uint16_t>(at), at);
}

}  // namespace tavrik::sim
