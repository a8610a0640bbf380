#pragma once
// The exchange operations of the serial device server family (reads of 20
// bytes without check word, writes of the bare body) and of the Wi-Fi
// module (reads with check word, its sealed block). None retries; reads
// fill their out-block only on Ok.
#include "core/request.h"
#include "core/transport.h"
#include "settings/exchange_result.h"
#include "servers/server_blocks.h"

namespace tavrik {

ExchangeResult ReadServerInfo(Transport& transport, const DeviceKey& key, ServerInfo& out);
ExchangeResult ReadServerNetwork(Transport& transport, const DeviceKey& key, ServerNetworkBlock& out);
ExchangeResult ReadServerWireless(Transport& transport, const DeviceKey& key, ServerWirelessBlock& out);
ExchangeResult ReadServerSerial(Transport& transport, const DeviceKey& key, ServerSerialBlock& out);
ExchangeResult ReadServerMode(Transport& transport, const DeviceKey& key, ServerModeBlock& out);

ExchangeResult WriteServerNetwork(Transport& transport, const DeviceKey& key, const ServerNetworkBlock& block);
ExchangeResult WriteServerWireless(Transport& transport, const DeviceKey& key, const ServerWirelessBlock& block);
ExchangeResult WriteServerSerial(Transport& transport, const DeviceKey& key, const ServerSerialBlock& block);
ExchangeResult WriteServerMode(Transport& transport, const DeviceKey& key, const ServerModeBlock& block);

// The Wi-Fi module: its information reply is the node's 80-byte block.
ExchangeResult ReadWifiModuleInfo(Transport& transport, const DeviceKey& key, DeviceInfoBlock& out);
ExchangeResult ReadWifiModuleNetwork(Transport& transport, const DeviceKey& key, WifiModuleNetworkBlock& out);
// Sends the block as given: the caller has sealed its check word.
ExchangeResult WriteWifiModuleNetwork(Transport& transport, const DeviceKey& key,
                                      const WifiModuleNetworkBlock& block);

}  // namespace tavrik
