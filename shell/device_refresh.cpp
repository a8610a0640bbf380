#include "shell/device_refresh.h"

#include <span>
#include <vector>

#include "core/opcodes.h"
#include "core/request.h"

namespace tavrik {

bool refreshDeviceRecord(DeviceTable& table, std::size_t index, Transport& transport) {
  if (index >= table.size()) return false;
  const auto request = buildCheckedRequest(OP_QUERY_DEVICE, table.at(index).key());
  std::vector<std::uint8_t> reply;
  if (!exchange(transport, request, OP_QUERY_DEVICE, ProtocolFamily::DeviceList, reply)) return false;
  // The record follows the reply's 8-byte header.
  if (reply.size() < header::kSize + record::kSize) return false;
  table.replace(index, SummaryInfo::fromBytes(std::span(reply).subspan(header::kSize, record::kSize)));
  return true;
}

}  // namespace tavrik
