#pragma once
// The exchange operations every DMX node family uses: one function per
// operation, each building its request, exchanging it with the node
// family's row of the opcode table and accepting the reply. None retries.
#include <cstdint>
#include <span>
#include <vector>

#include "core/request.h"
#include "core/transport.h"
#include "nodes/device_info_block.h"
#include "nodes/network_block.h"
#include "nodes/port_block.h"

namespace tavrik {

// How an exchange ended: the reply; nothing at all; the right reply with a
// nonzero status; or only datagrams of another length or code.
enum class ExchangeResult { Ok, NoAnswer, Refused, Unexpected };

// "ok", "no answer", "refused", "unexpected reply".
const char* exchangeResultText(ExchangeResult result);

// One exchange of request as the given protocol family speaks op, with its
// reply classified. On Ok reply holds the whole reply; otherwise it is empty.
ExchangeResult runExchange(Transport& transport, std::span<const std::uint8_t> request, Opcode op,
                           ProtocolFamily family, std::vector<std::uint8_t>& reply);

// Reads fill their out-block only on Ok (bytes 8.. of the reply, or the
// whole reply for the information block); otherwise it is left untouched.
ExchangeResult ReadDeviceInfo(Transport& transport, const DeviceKey& key, DeviceInfoBlock& out);
ExchangeResult ReadNetworkBlock(Transport& transport, const DeviceKey& key, NetworkBlock& out);
// blockNumber 1..3; any other number sends nothing and gives NoAnswer.
ExchangeResult ReadPortBlock(Transport& transport, const DeviceKey& key, int blockNumber,
                             PortBlock& out);

// Writes send the block as given: the caller has sealed its check word.
ExchangeResult WriteNetworkBlock(Transport& transport, const DeviceKey& key,
                                 const NetworkBlock& block);
// blockNumber 1..3; any other number sends nothing and gives NoAnswer.
ExchangeResult WritePortBlock(Transport& transport, const DeviceKey& key, int blockNumber,
                              const PortBlock& block);

// OP_APPLY: the node takes the written settings into use.
ExchangeResult SendApply(Transport& transport, const DeviceKey& key);
// OP_RESTORE_DEFAULTS: the node goes back to its factory settings.
ExchangeResult SendRestoreDefaults(Transport& transport, const DeviceKey& key);

}  // namespace tavrik
