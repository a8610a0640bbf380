/*
 * Runs one blocking search through a SearchSession on the system's sockets and steady clock,
 * copies the report's counts into the result, can record which local address heard each device,
 * then sorts the table. findByMac scans those sorted entries for a matching MAC text.
 */
#include "cli/device_lookup.h"

#include "core/clock.h"
#include "core/search_runner.h"
#include "core/search_session.h"
#include "core/socket_layer.h"

namespace tavrik::cli {

SearchResult searchDevices(const LinkSettings& link, const std::vector<std::string>& interfaces, int seconds,
                           InterfaceNotes notes) {
  SearchResult result;
  SearchReport report;
  {
    // The session's set of heard MACs goes before the sort and the output.
    SearchSession session(result.table, seconds);
    report = runSearch(session, systemSocketLayer(), steadyClock(), link, interfaces);
    result.tableFull = session.tableFull();
  }
  result.socketFailures = report.socketFailures;
  result.requestsSent = report.requestsSent;
  if (notes == InterfaceNotes::Kept) {
    // The map is built before sort() reorders the entries, so index i still matches the order that
    // report.addressOf(i) was given.
    for (std::size_t i = 0; i < result.table.size(); ++i)
      result.interfaceByMac.emplace(result.table.at(i).macText(), report.addressOf(i));
  }
  result.table.sort();
  return result;
}

std::optional<SummaryInfo> findByMac(const SearchResult& found, const std::string& mac) {
  for (const SummaryInfo& record : found.table.entries()) {
    if (record.macText() == mac) return record;
  }
  return std::nullopt;
}

}  // namespace tavrik::cli
