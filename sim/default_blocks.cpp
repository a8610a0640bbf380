#include "sim/default_blocks.h"

#include <algorithm>
#include <string>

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

using Out = std::span<std::uint8_t>;

void putBytes(Out b, std::size_t off, std::span<const std::uint8_t> src) {
  std::copy(src.begin(), src.end(), b.begin() + static_cast<std::ptrdiff_t>(off));
}

// A text field filled up to its width; a text as long as the field has no
// NUL, as devices do with a 16-character model name.
void putField(Out b, std::size_t off, std::size_t width, const std::string& text) {
  const std::size_t n = std::min(width, text.size());
  std::copy_n(text.begin(), n, b.begin() + static_cast<std::ptrdiff_t>(off));
}

void putIp(Out b, std::size_t off, std::uint8_t a, std::uint8_t c, std::uint8_t d, std::uint8_t e) {
  const std::uint8_t ip[4] = {a, c, d, e};
  putBytes(b, off, ip);
}

void infoBlock(const BlockSeed& seed, Out b) {
  putU32BE(b, info::kSerial, seed.serialNumber);
  putField(b, info::kFirmware, info::kTextSize, "V1.0.3");
  putField(b, info::kHardware, info::kTextSize, "V2.1");
  std::string model = modelName(seed.typeCode);
  putField(b, info::kModule, info::kTextSize, model.empty() ? "SERIAL-SERVER" : model);
  putBytes(b, info::kMacA, seed.mac);
  std::array<std::uint8_t, 6> macB = seed.mac;
  macB[5] = static_cast<std::uint8_t>(macB[5] ^ 0x80);  // the second interface's own MAC
  putBytes(b, info::kMacB, macB);
}

// IP type follows the record's address: 2.x and 10.x are the node's own
// automatic ranges, anything else is a custom address.
std::uint8_t ipTypeFor(const std::array<std::uint8_t, 4>& ip) {
  if (ip[0] == 2) return 0;
  if (ip[0] == 10) return 1;
  return node_net::kCustomIp;
}

void putStaticTriple(Out b, std::size_t off, std::uint8_t a, std::uint8_t c, std::uint8_t d, std::uint8_t host) {
  putIp(b, off, a, c, d, host);
  putIp(b, off + 4, 255, 255, 255, 0);
  putIp(b, off + 8, a, c, d, 1);
}

void nodeNetworkBlock(const BlockSeed& seed, Out b) {
  using namespace node_net;
  const auto& ip = seed.ip;
  putBytes(b, kName, seed.name);
  b[kIpType] = ipTypeFor(ip);
  if (b[kIpType] == kCustomIp) {
    putStaticTriple(b, kCurrent, ip[0], ip[1], ip[2], ip[3]);
    putStaticTriple(b, kStatic, ip[0], ip[1], ip[2], ip[3]);
  } else {
    putBytes(b, kCurrent, ip);
    putIp(b, kCurrent + 4, 255, 0, 0, 0);
    putStaticTriple(b, kStatic, 192, 168, 1, ip[3]);
  }
  putIp(b, kNodeBCurrent, 2, seed.mac[3], seed.mac[4], static_cast<std::uint8_t>(seed.mac[5] + 1));
  putIp(b, kNodeBCurrent + 4, 255, 0, 0, 0);
  putStaticTriple(b, kNodeBStatic, 192, 168, 2, ip[3]);
}

// Four output ports numbered on from the ports of the blocks before it.
void nodePortBlock(std::size_t blockIndex, Out b) {
  for (std::size_t slot = 0; slot < kPortRecords; ++slot) {
    const std::size_t r = slot * kPortRecordSize;
    b[r + 0] = 1;  // Output
    b[r + 2] = static_cast<std::uint8_t>(blockIndex * kPortRecords + slot);
    b[r + 3] = kFrameRate;
    b[r + 4] = 1;  // HTP
  }
}

// The Wi-Fi module: a name and the address (with mask and gateway);
// the rest stays zero until someone needs more.
void plainNetworkBlock(const BlockSeed& seed, Out b) {
  putBytes(b, any_net::kName, seed.name);
  putStaticTriple(b, any_net::kIp, seed.ip[0], seed.ip[1], seed.ip[2], seed.ip[3]);
}

void fillBlock(const BlockSeed& seed, ProtocolFamily family, Opcode op, Out b) {
  if (op == OP_READ_INFO) return infoBlock(seed, b);
  if (family == ProtocolFamily::SerialServer) return writeServerBlock(seed, op, b);
  if (op == OP_READ_NETWORK)
    return family == ProtocolFamily::Node ? nodeNetworkBlock(seed, b) : plainNetworkBlock(seed, b);
  if (family == ProtocolFamily::Node) {
    nodePortBlock(static_cast<std::size_t>(op - OP_READ_PORTS1), b);
    shapeFamilyBlock(seed.typeCode, op, b);
  }
}

}  // namespace

void writeDefaultBlock(const BlockSeed& seed, ProtocolFamily family, Opcode readOp, std::span<std::uint8_t> out) {
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  fillBlock(seed, family, readOp, out);
  refreshCheckWord(out, readOp, family);
}

void refreshCheckWord(std::span<std::uint8_t> block, Opcode readOp, ProtocolFamily family) {
  std::size_t at = 0;
  if (family == ProtocolFamily::Node && readOp == OP_READ_NETWORK) at = node_net::kCheckWord;
  if (family == ProtocolFamily::Node && readOp >= OP_READ_PORTS1 && readOp <= OP_READ_PORTS3)
    at = kPortCheckWord;
  if (family == ProtocolFamily::WifiModule && readOp == OP_READ_NETWORK) at = any_net::kWifiCheckWord;
  if (at == 0 || block.size() < at + 2) return;
  putCheckWord(block, static_cast<std::uint16_t>(at), at);
}

}  // namespace tavrik::sim
