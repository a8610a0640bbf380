#pragma once
// The exchanges that the DMX families and the Wi-Fi module both speak in
// the node form of the requests: the information read and Default.
#include "core/request.h"
#include "core/transport.h"
#include "settings/device_info_block.h"
#include "settings/exchange_result.h"

namespace tavrik {

// Fills out with the whole reply (header included) only on Ok.
ExchangeResult ReadDeviceInfo(Transport& transport, const DeviceKey& key, DeviceInfoBlock& out);
// OP_RESTORE_DEFAULTS: the device goes back to its factory settings.
ExchangeResult SendRestoreDefaults(Transport& transport, const DeviceKey& key);

}  // namespace tavrik
