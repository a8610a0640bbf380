/*
 * Sends a checked OP_QUERY_DEVICE request for one key and turns the reply that matches it into a
 * record.
 */
#include "core/device_query.h"

#include <algorithm>
#include <vector>

namespace tavrik {

std::optional<SummaryInfo> queryDevice(Transport& transport, const DeviceKey& key,
                                       std::optional<StrayReply>* stray) {
  // A reply counts only when it is long enough to hold a key right after the header and that key
  // equals the one asked for.
  const auto carriesKey = [&key](std::span<const std::uint8_t> d) {
    return d.size() >= header::kSize + kKeySize && std::equal(key.begin(), key.end(), d.begin() + header::kSize);
  };
  std::vector<std::uint8_t> reply;
  if (!exchange(transport, buildCheckedRequest(OP_QUERY_DEVICE, key), OP_QUERY_DEVICE, ProtocolFamily::DeviceList,
                reply, carriesKey, stray)) {
    return std::nullopt;
  }
  return SummaryInfo::fromBytes(std::span(reply).subspan(header::kSize, record::kSize));
}

}  // namespace tavrik
