/*
 * Holds the search state apart from any I/O. Each tick either ends the search, sends an empty
 * search, or sends a page of keys already known. onDatagram filters replies by form and MAC before
 * appending them to the caller's DeviceTable. open() must run before the first tick, since it
 * resets the countdown and empties both the table and the MAC set.
 */
#include "core/search_session.h"

#include <algorithm>

#include "core/request.h"

namespace tavrik {

namespace {

// The device record starts right after the 8-byte header.
constexpr std::size_t kRecordOffset = header::kSize;

// Keys of table entries [first, first + count), in table order.
std::vector<DeviceKey> keysOf(const DeviceTable& table, std::size_t first, std::size_t count) {
  std::vector<DeviceKey> keys;
  for (std::size_t i = first; i < first + count; ++i) keys.push_back(table.at(i).key());
  return keys;
}

}  // namespace

SearchSession::SearchSession(DeviceTable& table, int seconds)
    : table_(table), seconds_(seconds), countdown_(seconds) {}

void SearchSession::open() {
  countdown_ = seconds_;
  ticked_ = false;
  tableFull_ = false;
  table_.clear();
  heardMacs_.clear();
}

SearchSession::Tick SearchSession::tick() {
  // c is the value before this tick: with 5 seconds, ticks see 5, 4, 3, 2 and 1, and the sixth
  // sees 0 and closes.
  const int c = countdown_--;
  ticked_ = true;
  Tick result;
  if (c <= 0) {
    result.close = true;
    return result;
  }
  result.countdown = countdown_;
  // The first tick sends an 8-byte search with no keys.
  if (c == seconds_) {
    result.request = buildSearchRequest({});
    return result;
  }
  // Only full pages rotate once one exists; a partial last page is never listed then.
  const std::size_t n = table_.size();
  const std::size_t pages = n / kMaxSearchKeys;
  const std::size_t rest = n % kMaxSearchKeys;
  if (pages > 0) {
    const std::size_t page = static_cast<std::size_t>(seconds_ - c) % pages;
    result.request = buildSearchRequest(keysOf(table_, page * kMaxSearchKeys, kMaxSearchKeys));
  } else if (rest > 0) {
    result.request = buildSearchRequest(keysOf(table_, 0, rest));
  }
  return result;
}

std::optional<std::size_t> SearchSession::onDatagram(std::span<const std::uint8_t> datagram) {
  // A datagram longer than the receive buffer is refused before any parsing.
  if (datagram.size() > kReceiveBufferSize || !acceptSearchReply(datagram)) return std::nullopt;
  // A datagram that is header only yields an empty body span.
  const auto body = datagram.size() > kRecordOffset ? datagram.subspan(kRecordOffset)
                                                    : std::span<const std::uint8_t>{};
  const SummaryInfo info = SummaryInfo::fromBytes(body);
  const std::uint64_t mac = info.macNumber();
  // Known MACs are checked before the size limit, so a repeat never sets tableFull_.
  if (heardMacs_.contains(mac)) return std::nullopt;
  if (table_.size() >= kMaxDevices) {
    tableFull_ = true;
    return std::nullopt;
  }
  heardMacs_.insert(mac);
  table_.append(info);
  // The device was just appended, so it is the last index.
  return table_.size() - 1;
}

}  // namespace tavrik
