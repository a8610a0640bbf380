#include "cli/device_lookup.h"

#include "core/clock.h"
#include "core/search_runner.h"
#include "core/search_session.h"
#include "core/socket_layer.h"

namespace tavrik::cli {

SearchResult searchDevices(const LinkSettings& link, const std::vector<std::string>& interfaces, int seconds) {
  SearchResult result;
  SearchSession session(result.table, seconds);
  const SearchReport report = runSearch(session, systemSocketLayer(), steadyClock(), link, interfaces);
  result.socketFailures = report.socketFailures;
  result.table.sort();
  return result;
}

std::optional<SummaryInfo> findByMac(const SearchResult& found, const std::string& mac) {
  for (const SummaryInfo& record : found.table.entries()) {
    if (record.macText() == mac) return record;
  }
  return std::nullopt;
}

std::optional<SummaryInfo> queryDevice(Transport& transport, const DeviceKey& key) {
  std::vector<std::uint8_t> reply;
  if (!exchange(transport, buildCheckedRequest(OP_QUERY_DEVICE, key), OP_QUERY_DEVICE, ProtocolFamily::DeviceList,
                reply)) {
    return std::nullopt;
  }
  return SummaryInfo::fromBytes(std::span(reply).subspan(header::kSize));
}

}  // namespace tavrik::cli
