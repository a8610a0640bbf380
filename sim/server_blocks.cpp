/*
 * Fills a zeroed block buffer with factory-like contents made from a BlockSeed, and decides
 * whether a device accepts a block written to it. writeServerBlock picks one builder by read
 * opcode. Each builder writes only at its own fixed offsets, so every byte it skips keeps the zero
 * the caller gave it. takesWrittenBlock accepts every block except a Wi-Fi module's network block,
 * which must carry a matching CRC-16/Modbus check word.
 */
#include "sim/server_blocks.h"

#include <algorithm>
#include <string>

#include "core/bytes.h"
#include "core/crc16.h"

namespace tavrik::sim {
namespace {

// Network block: name, address type, address, mask, gateway, two DNS servers.
constexpr std::size_t kNetName = 0;
constexpr std::size_t kNetNameSize = 32;
constexpr std::size_t kNetIp = 36;
constexpr std::size_t kNetMask = 40;
constexpr std::size_t kNetGateway = 44;
constexpr std::size_t kNetDns1 = 48;
constexpr std::size_t kNetDns2 = 52;

// Wireless block.
constexpr std::size_t kWlSsid = 0;
constexpr std::size_t kWlSsidSize = 36;
constexpr std::size_t kWlMode = 36;
constexpr std::size_t kWlSecurity = 40;
constexpr std::size_t kWlKeySize = 44;
constexpr std::size_t kWlKeyFormat = 48;
constexpr std::size_t kWlDefaultKey = 52;
constexpr std::size_t kWlKeys64 = 56;
constexpr std::size_t kWlKeys128 = 88;
constexpr std::size_t kWlCipher = 152;
constexpr std::size_t kWlPassphrase = 160;
constexpr std::size_t kWlPassphraseSize = 68;

// Operation mode block.
constexpr std::size_t kOmMode = 0;
constexpr std::size_t kOmKeepAlive[3] = {4, 8, 16};
constexpr std::size_t kOmServerPort = 12;
constexpr std::size_t kOmClientTargets = 20;
constexpr std::size_t kOmClientPorts = 180;
constexpr std::size_t kOmUdpTargets = 188;
constexpr std::size_t kOmUdpPorts = 348;
constexpr std::size_t kOmUdpListen = 356;
constexpr std::size_t kOmTargetSize = 40;

// Wi-Fi module network block: check word over 0..55 at 56.
constexpr std::size_t kWifiCheckWord = 56;

using Block = std::span<std::uint8_t>;

// Writes the four address bytes in order at off..off+3; b must hold at least off + 4 bytes.
void putIp(Block b, std::size_t off, std::uint8_t a, std::uint8_t c, std::uint8_t d, std::uint8_t e) {
  b[off] = a;
  b[off + 1] = c;
  b[off + 2] = d;
  b[off + 3] = e;
}

void networkBlock(const BlockSeed& id, Block b) {
  // Ties this table's name width to the any_net one at compile time, so the copy below cannot
  // silently fall out of step with it.
  static_assert(kNetNameSize == any_net::kNameSize);
  std::copy(id.name.begin(), id.name.end(), b.begin() + kNetName);
  putIp(b, kNetIp, id.ip[0], id.ip[1], id.ip[2], id.ip[3]);  // address type 0: static
  putIp(b, kNetMask, 255, 255, 255, 0);
  putIp(b, kNetGateway, id.ip[0], id.ip[1], id.ip[2], 1);
  putIp(b, kNetDns1, id.ip[0], id.ip[1], id.ip[2], 1);
  putIp(b, kNetDns2, 8, 8, 8, 8);
}

void wirelessBlock(const BlockSeed& id, Block b) {
  // The SSID holds the last MAC byte in decimal: 0x2A gives "Workshop-42".
  putText(b, kWlSsid, kWlSsidSize, "Workshop-" + std::to_string(id.mac[5]));
  putU32BE(b, kWlMode, 1);  // station
  // Devices with an even last MAC byte use WEP with 128-bit keys in HEX,
  // the others WPA2-Personal (their WEP settings: 64-bit keys in ASCII).
  const bool wep = id.mac[5] % 2 == 0;
  putU32BE(b, kWlSecurity, wep ? 1 : 3);
  putU32BE(b, kWlKeySize, wep ? 1 : 0);
  putU32BE(b, kWlKeyFormat, wep ? 1 : 0);
  putU32BE(b, kWlDefaultKey, wep ? 1 : 0);
  // The four 64-bit keys fill 8-byte slots at 56 + 8n, which end at 88. The 128-bit keys fill
  // 16-byte slots at 88 + 16n, which end at 152, where the cipher field begins. Only 13 bytes of
  // each 128-bit slot are written.
  const char* keys64[4] = {"abcde", "a\\\"b", "12345", "wep-4"};
  for (std::size_t n = 0; n < 4; ++n) {
    const std::string key = keys64[n];
    std::copy(key.begin(), key.end(), b.begin() + static_cast<std::ptrdiff_t>(kWlKeys64 + 8 * n));
    // For key n = 2 this writes 0x21 through 0x2D, which makes the bytes of each key distinct from
    // every other key.
    for (std::size_t i = 0; i < 13; ++i) b[kWlKeys128 + 16 * n + i] = static_cast<std::uint8_t>(0x10 * n + i + 1);
  }
  putU32BE(b, kWlCipher, 2);  // AES
  putText(b, kWlPassphrase, kWlPassphraseSize, "tavrik-demo-passphrase");
}

void serialBlock(Block b) {
  putU32BE(b, 0, 16);  // 115200 baud
  putU32BE(b, 4, 3);   // 8 data bits; 1 stop bit, no parity
}

void modeBlock(const BlockSeed& id, Block b) {
  putU32BE(b, kOmMode, 1);  // TCP server
  // The keep-alive fields sit at 4, 8 and 16 because the 16-bit server port takes offset 12.
  for (const std::size_t off : kOmKeepAlive) putU32BE(b, off, 5);
  putU16BE(b, kOmServerPort, 4001);
  // For an address 10.0.5.x, client target i is 10.0.5.(100+i) on port 5000+i, and UDP target i is
  // 10.0.5.(200+i) on port 6000+i. Each target is a 40-byte text slot, so the four slots end
  // exactly at the port arrays (180 and 348).
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string suffix = std::to_string(100 + i);
    const std::string net = std::to_string(id.ip[0]) + "." + std::to_string(id.ip[1]) + "." + std::to_string(id.ip[2]) + ".";
    putText(b, kOmClientTargets + kOmTargetSize * i, kOmTargetSize, net + suffix);
    putU16BE(b, kOmClientPorts + 2 * i, static_cast<std::uint16_t>(5000 + i));
    putText(b, kOmUdpTargets + kOmTargetSize * i, kOmTargetSize, net + std::to_string(200 + i));
    putU16BE(b, kOmUdpPorts + 2 * i, static_cast<std::uint16_t>(6000 + i));
  }
  putU16BE(b, kOmUdpListen, 4002);
}

}  // namespace

void writeServerBlock(const BlockSeed& seed, Opcode readOp, std::span<std::uint8_t> out) {
  switch (readOp) {
    case OP_READ_NETWORK: return networkBlock(seed, out);
    case OP_READ_PORTS1: return wirelessBlock(seed, out);
    case OP_READ_PORTS2: return serialBlock(out);
    case OP_READ_PORTS3: return modeBlock(seed, out);
    default: return;
  }
}

bool takesWrittenBlock(ProtocolFamily family, Opcode readOp, std::span<const std::uint8_t> block) {
  // Checking the length first means a block too short to hold bytes 56..57 is refused rather than
  // read past its end. The check word is big-endian and covers the 56 bytes before it.
  if (family != ProtocolFamily::WifiModule || readOp != OP_READ_NETWORK) return true;
  if (block.size() < kWifiCheckWord + 2) return false;
  return getU16BE(block, kWifiCheckWord) == crc16Modbus(block.first(kWifiCheckWord));
}

}  // namespace tavrik::sim
