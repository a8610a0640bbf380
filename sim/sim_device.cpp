#include "sim/sim_device.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/catalogue.h"
#include "sim/default_blocks.h"

namespace tavrik::sim {
namespace {

// Where a device puts each field of its 88-byte record. The simulator keeps
// its own table rather than the workbench's, so that a wrong offset on one
// side shows as a difference instead of agreeing with itself.
namespace rec {
constexpr std::size_t kTypeCode = 0;  // u32 little-endian
constexpr std::size_t kKeyBytes = 4;
constexpr std::size_t kMac = 6;
constexpr std::size_t kIp = 12;
constexpr std::size_t kName = 16;
constexpr std::size_t kTextSize = 32;  // name and description
constexpr std::size_t kNet = 48;
constexpr std::size_t kSubUni = 49;
constexpr std::size_t kUniCount = 51;
constexpr std::size_t kDescription = 56;
}  // namespace rec

SummaryInfo recordOf(const DeviceIdentity& id) {
  SummaryInfo r;
  auto& b = r.bytes;
  putU32LE(b, rec::kTypeCode, id.typeCode);
  std::copy(id.keyBytes, id.keyBytes + 2, b.begin() + rec::kKeyBytes);
  std::copy(id.mac, id.mac + 6, b.begin() + rec::kMac);
  std::copy(id.ip, id.ip + 4, b.begin() + rec::kIp);
  putText(b, rec::kName, rec::kTextSize, id.name);
  b[rec::kNet] = id.net;
  b[rec::kSubUni] = id.subUni;
  b[rec::kUniCount] = id.uniCount;
  putText(b, rec::kDescription, rec::kTextSize, id.description);
  return r;
}

// The record follows a written network block: the name at 0 and the
// address at 36. A node whose IP type is "Custom IP" first takes its static
// NodeA address, mask and gateway as the ones it uses now, as a node does
// once it has switched over; other IP types keep the current address.
void followNetworkBlock(SummaryInfo& record, Block& block, ProtocolFamily family) {
  if (family == ProtocolFamily::Node && block[node_net::kIpType] == node_net::kCustomIp) {
    std::copy_n(block.begin() + node_net::kStatic, 12, block.begin() + node_net::kCurrent);
    refreshCheckWord(block, OP_READ_NETWORK, family);
  }
  // The name field is 32 bytes in both; copy it whole, NULs and all.
  std::copy_n(block.begin() + any_net::kName, rec::kTextSize, record.bytes.begin() + rec::kName);
  std::copy_n(block.begin() + any_net::kIp, 4, record.bytes.begin() + rec::kIp);
}

}  // namespace

SimDevice SimDevice::fromIdentity(const DeviceIdentity& identity) {
  SimDevice d;
  d.record = recordOf(identity);
  d.blocks = defaultBlocks(identity, protocolFamilyFor(identity.typeCode));
  d.initialRecord = d.record;
  return d;
}

ProtocolFamily SimDevice::family() const { return protocolFamilyFor(record.typeCode()); }

bool SimDevice::setInitialBlock(Opcode readOp, const Block& bytes) {
  auto it = blocks.find(readOp);
  if (it == blocks.end() || it->second.size() != bytes.size()) return false;
  it->second = bytes;
  if (!initialBlocks.empty()) initialBlocks[readOp] = bytes;
  return true;
}

bool SimDevice::storeWritten(Opcode readOp, const Block& bytes) {
  auto it = blocks.find(readOp);
  if (it == blocks.end() || it->second.size() != bytes.size()) return false;
  if (initialBlocks.empty()) initialBlocks = blocks;
  it->second = bytes;
  if (readOp == OP_READ_NETWORK) followNetworkBlock(record, it->second, family());
  return true;
}

void SimDevice::restoreDefaults() {
  record = initialRecord;
  if (!initialBlocks.empty()) blocks = initialBlocks;
}

std::vector<Opcode> readOpcodesOf(ProtocolFamily family) {
  std::vector<Opcode> ops;
  for (Opcode op : {OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1, OP_READ_PORTS2, OP_READ_PORTS3})
    if (blockSize(op, family)) ops.push_back(op);
  return ops;
}

std::optional<std::size_t> blockSize(Opcode readOp, ProtocolFamily family) {
  auto entry = findOpcode(readOp, family);
  if (!entry || entry->replyLength <= header::kSize) return std::nullopt;
  return entry->replyLength - header::kSize;
}

std::optional<Opcode> readOpcodeForWrite(Opcode writeOp) {
  if (writeOp < OP_WRITE_NETWORK || writeOp > OP_WRITE_PORTS3) return std::nullopt;
  return static_cast<Opcode>(writeOp - (OP_WRITE_NETWORK - OP_READ_NETWORK));
}

}  // namespace tavrik::sim
