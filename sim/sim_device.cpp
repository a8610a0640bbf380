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
void followNetworkBlock(SummaryInfo& record, std::span<std::uint8_t> block, ProtocolFamily family) {
  if (family == ProtocolFamily::Node && block[node_net::kIpType] == node_net::kCustomIp) {
    std::copy_n(block.begin() + node_net::kStatic, 12, block.begin() + node_net::kCurrent);
    refreshCheckWord(block, OP_READ_NETWORK, family);
  }
  // The name field is 32 bytes in both; copy it whole, NULs and all.
  std::copy_n(block.begin() + any_net::kName, rec::kTextSize, record.bytes.begin() + rec::kName);
  std::copy_n(block.begin() + any_net::kIp, 4, record.bytes.begin() + rec::kIp);
}

// The record's name and address, the only fields a written block changes,
// are the seed's; the blocks are made from the rest of it.
BlockSeed seedOf(const SummaryInfo& record, std::uint32_t serialNumber) {
  BlockSeed seed;
  seed.typeCode = getU32LE(record.bytes, rec::kTypeCode);
  std::copy_n(record.bytes.begin() + rec::kMac, seed.mac.size(), seed.mac.begin());
  std::copy_n(record.bytes.begin() + rec::kIp, seed.ip.size(), seed.ip.begin());
  std::copy_n(record.bytes.begin() + rec::kName, seed.name.size(), seed.name.begin());
  seed.serialNumber = serialNumber;
  return seed;
}

}  // namespace

SimDevice SimDevice::fromIdentity(const DeviceIdentity& identity) {
  SimDevice d;
  d.record = recordOf(identity);
  d.blocks = DeviceBlocks(seedOf(d.record, identity.serialNumber), protocolFamilyFor(identity.typeCode));
  return d;
}

bool SimDevice::setInitialBlock(Opcode readOp, std::span<const std::uint8_t> bytes) {
  return blocks.replaceStarting(readOp, bytes);
}

bool SimDevice::storeWritten(Opcode readOp, std::span<const std::uint8_t> bytes) {
  const std::span<std::uint8_t> stored = blocks.replaceCurrent(readOp, bytes);
  if (stored.empty()) return false;
  if (readOp == OP_READ_NETWORK) followNetworkBlock(record, stored, family());
  return true;
}

void SimDevice::restoreDefaults() {
  blocks.restore();
  const BlockSeed& seed = blocks.seed();
  std::copy(seed.name.begin(), seed.name.end(), record.bytes.begin() + rec::kName);
  std::copy(seed.ip.begin(), seed.ip.end(), record.bytes.begin() + rec::kIp);
}

}  // namespace tavrik::sim
