#pragma once
// The exchange operations every DMX node family uses: one function per
// operation, each building its request, exchanging it with the node
// family's row of the opcode table and accepting the reply. None retries.
#include <cstdint>
#include <span>
#include <vector>

#include "core/request.h"
#include "core/transport.h"
#include "settings/device_info_block.h"
#include "settings/exchange_result.h"
#include "settings/shared_exchange.h"
#include "nodes/network_block.h"
#include "nodes/port_block.h"

namespace tavrik {

// Reads fill their out-block only on Ok (bytes 8.. of the reply, or the
// whole reply for the information block); otherwise it is left untouched.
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

}  // namespace tavrik
