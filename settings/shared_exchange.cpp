/*
 * Runs the information read and the factory restore in their node form: one checked request for
 * each call, with the reply expected under the same opcode. Only the read keeps its reply, copied
 * into the caller's block.
 */
#include "settings/shared_exchange.h"

#include <algorithm>
#include <vector>

#include "core/opcodes.h"

namespace tavrik {

ExchangeResult ReadDeviceInfo(Transport& transport, const DeviceKey& key, DeviceInfoBlock& out) {
  std::vector<std::uint8_t> reply;
  const auto result = runExchange(transport, buildCheckedRequest(OP_READ_INFO, key), OP_READ_INFO,
                                  ProtocolFamily::Node, reply);
  if (result != ExchangeResult::Ok) return result;
  // A reply shorter than the block is reported as NoAnswer and leaves out untouched; bytes past
  // out.size() are ignored.
  if (reply.size() < out.size()) return ExchangeResult::NoAnswer;  // table and block disagree
  std::copy_n(reply.begin(), out.size(), out.begin());
  return result;
}

ExchangeResult SendRestoreDefaults(Transport& transport, const DeviceKey& key) {
  // The reply is not used; only the exchange's result is returned.
  std::vector<std::uint8_t> reply;
  return runExchange(transport, buildCheckedRequest(OP_RESTORE_DEFAULTS, key), OP_RESTORE_DEFAULTS,
                     ProtocolFamily::Node, reply);
}

}  // namespace tavrik
