/*
 * Runs a SearchSession in a blocking loop. It opens one socket per address, then either ticks the
 * session when the clock reaches the next deadline or waits on the sockets until that deadline.
 * Each datagram read goes to the session, and the report records, for each new device, which
 * socket heard it. The loop ends on the tick whose result says close, and then the sockets are
 * closed.
 */
#include "core/search_runner.h"

#include "core/search_sockets.h"

namespace tavrik {

namespace {

// Hands every waiting datagram on every socket to the session.
void drainAll(SearchSockets& sockets, SearchSession& session, SearchReport& report,
              const std::function<void(std::size_t index)>& onFound) {
  for (std::size_t i = 0; i < sockets.count(); ++i) {
    sockets.drain(i, [&](std::span<const std::uint8_t> datagram) {
      // Only datagrams that add a device yield an index, so heardOn grows in step with the table:
      // heardOn[i] belongs to table entry i.
      const auto index = session.onDatagram(datagram);
      if (!index) return;
      report.heardOn.push_back(static_cast<std::uint8_t>(i));
      if (onFound) onFound(*index);
    });
  }
}

}  // namespace

SearchReport runSearch(SearchSession& session, SocketLayer& layer, Clock& clock,
                       const LinkSettings& settings, const std::vector<std::string>& addresses,
                       const std::function<void(std::size_t index)>& onFound) {
  SearchReport report;
  session.open();
  SearchSockets sockets(layer, settings);
  sockets.open(addresses, [&report](const std::string&) { ++report.socketFailures; });
  for (std::size_t i = 0; i < sockets.count(); ++i) report.heardOnAddresses.push_back(sockets.address(i));

  // open() cleared ticked_, so the first deadline is kFirstTickMs (100 ms) away; later ones are
  // kTickMs apart.
  std::int64_t nextTick = clock.nowMs() + session.nextPeriodMs();
  for (;;) {
    const std::int64_t now = clock.nowMs();
    if (now >= nextTick) {
      const SearchSession::Tick tick = session.tick();
      if (tick.close) break;
      if (tick.request) report.requestsSent += sockets.broadcast(*tick.request);
      // The deadline advances from the previous deadline, not from now, so a late tick does not
      // push back all the later ones.
      nextTick += session.nextPeriodMs();
      // Rereads the clock, so ticks that are already overdue run back to back before the next
      // wait.
      continue;
    }
    const auto waiting = sockets.sockets();
    // Blocks at most until the next deadline; when nothing is readable, the loop goes round and
    // ticks.
    if (layer.waitReadable(waiting, static_cast<int>(nextTick - now))) drainAll(sockets, session, report, onFound);
  }
  sockets.close();
  return report;
}

}  // namespace tavrik
