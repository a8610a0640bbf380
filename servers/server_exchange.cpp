/*
 * Carries out single request-and-reply exchanges for the serial device server and for the Wi-Fi
 * module. A read runs one exchange, checks that the reply is exactly the block's offset plus its
 * size, and only then copies the block out. Server blocks other than info sit after the reply
 * header. The server's info and the Wi-Fi info start at byte 0. A write sends the block as its
 * body and throws the reply away, so only the result gets through. Server reads use plain
 * requests, while Wi-Fi reads use requests with a check word.
 */
#include "servers/server_exchange.h"

#include <algorithm>
#include <vector>

namespace tavrik {

namespace {

constexpr auto kServer = ProtocolFamily::SerialServer;
constexpr auto kWifi = ProtocolFamily::WifiModule;

// A read whose block starts at `from` in the reply.
template <std::size_t N>
ExchangeResult readBlock(Transport& transport, const std::vector<std::uint8_t>& request, Opcode op,
                         ProtocolFamily family, std::size_t from, std::array<std::uint8_t, N>& out) {
  std::vector<std::uint8_t> reply;
  const auto result = runExchange(transport, request, op, family, reply);
  if (result != ExchangeResult::Ok) return result;
  // Any length other than exactly from + N counts as no answer, shorter or longer. A 16-byte
  // serial block must arrive in a reply of header::kSize + 16 bytes.
  if (reply.size() != from + N) return ExchangeResult::NoAnswer;  // table and block disagree
  // The copy happens only after both checks pass, so out keeps its old contents on every result
  // other than Ok.
  std::copy_n(reply.begin() + static_cast<std::ptrdiff_t>(from), N, out.begin());
  return result;
}

template <std::size_t N>
ExchangeResult readServer(Transport& transport, const DeviceKey& key, Opcode op, std::array<std::uint8_t, N>& out) {
  // Every server read except info finds its block right after the header.
  return readBlock(transport, buildPlainRequest(op, key), op, kServer, header::kSize, out);
}

ExchangeResult write(Transport& transport, const DeviceKey& key, Opcode op, ProtocolFamily family,
                     std::span<const std::uint8_t> body) {
  std::vector<std::uint8_t> reply;
  // The reply is needed by runExchange, but nothing in it is kept.
  return runExchange(transport, buildWriteRequest(op, key, body), op, family, reply);
}

}  // namespace

ExchangeResult ReadServerInfo(Transport& transport, const DeviceKey& key, ServerInfo& out) {
  // The info reply is taken from byte 0, so it must be exactly 76 bytes long.
  return readBlock(transport, buildPlainRequest(OP_READ_INFO, key), OP_READ_INFO, kServer, 0, out);
}

ExchangeResult ReadServerNetwork(Transport& transport, const DeviceKey& key, ServerNetworkBlock& out) {
  return readServer(transport, key, OP_READ_NETWORK, out);
}

ExchangeResult ReadServerWireless(Transport& transport, const DeviceKey& key, ServerWirelessBlock& out) {
  // The PORTS1, PORTS2 and PORTS3 opcodes carry the wireless, serial and operation mode blocks,
  // and the write functions below use the same order.
  return readServer(transport, key, OP_READ_PORTS1, out);
}

ExchangeResult ReadServerSerial(Transport& transport, const DeviceKey& key, ServerSerialBlock& out) {
  return readServer(transport, key, OP_READ_PORTS2, out);
}

ExchangeResult ReadServerMode(Transport& transport, const DeviceKey& key, ServerModeBlock& out) {
  return readServer(transport, key, OP_READ_PORTS3, out);
}

ExchangeResult WriteServerNetwork(Transport& transport, const DeviceKey& key, const ServerNetworkBlock& block) {
  return write(transport, key, OP_WRITE_NETWORK, kServer, block);
}

ExchangeResult WriteServerWireless(Transport& transport, const DeviceKey& key, const ServerWirelessBlock& block) {
  return write(transport, key, OP_WRITE_PORTS1, kServer, block);
}

ExchangeResult WriteServerSerial(Transport& transport, const DeviceKey& key, const ServerSerialBlock& block) {
  return write(transport, key, OP_WRITE_PORTS2, kServer, block);
}

ExchangeResult WriteServerMode(Transport& transport, const DeviceKey& key, const ServerModeBlock& block) {
  return write(transport, key, OP_WRITE_PORTS3, kServer, block);
}

ExchangeResult ReadWifiModuleInfo(Transport& transport, const DeviceKey& key, DeviceInfoBlock& out) {
  // Unlike the server's info read, this one uses a checked request and the Wi-Fi family, and it
  // expects a reply exactly the size of DeviceInfoBlock.
  return readBlock(transport, buildCheckedRequest(OP_READ_INFO, key), OP_READ_INFO, kWifi, 0, out);
}

ExchangeResult ReadWifiModuleNetwork(Transport& transport, const DeviceKey& key, WifiModuleNetworkBlock& out) {
  // The network block follows the header, as in the server family.
  return readBlock(transport, buildCheckedRequest(OP_READ_NETWORK, key), OP_READ_NETWORK, kWifi, header::kSize,
                   out);
}

ExchangeResult WriteWifiModuleNetwork(Transport& transport, const DeviceKey& key,
                                      const WifiModuleNetworkBlock& block) {
  // The same write path as the server family, but under the Wi-Fi family for checking the reply.
  return write(transport, key, OP_WRITE_NETWORK, kWifi, block);
}

}  // namespace tavrik
