#include "core/device_table.h"

#include <algorithm>
#include <unordered_map>

namespace tavrik {

void DeviceTable::clear() {
  entries_.clear();
  presence_.clear();
  selected_ = -1;
}

void DeviceTable::append(const SummaryInfo& info) {
  entries_.push_back(info);
  presence_.push_back({clock_->nowMs(), false});
}

void DeviceTable::replace(std::size_t i, const SummaryInfo& info) {
  if (i < entries_.size()) entries_[i] = info;
}

bool DeviceTable::markSeen(const DeviceKey& key, std::int64_t atMs) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&key](const SummaryInfo& info) { return info.key() == key; });
  if (it == entries_.end()) return false;
  presence_[static_cast<std::size_t>(it - entries_.begin())] = {atMs, false};
  return true;
}

std::size_t DeviceTable::merge(const DeviceTable& found) { return mergeFrom(found, 0).appended; }

MergeReport DeviceTable::mergeFrom(const DeviceTable& found, std::size_t first) {
  MergeReport report;
  if (first >= found.size()) return report;
  std::unordered_map<std::uint64_t, std::size_t> byMac;
  byMac.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) byMac.emplace(entries_[i].macNumber(), i);
  for (std::size_t f = first; f < found.size(); ++f) {
    const SummaryInfo& info = found.entries_[f];
    const Presence seen{found.presence_[f].lastSeenMs, false};
    const auto [it, added] = byMac.emplace(info.macNumber(), entries_.size());
    if (added) {
      entries_.push_back(info);
      presence_.push_back(seen);
      ++report.appended;
      continue;
    }
    const std::size_t i = it->second;
    if (entries_[i].bytes != info.bytes) report.changed.push_back(i);
    if (presence_[i].offline) report.backOnline.push_back(i);
    entries_[i] = info;
    presence_[i] = seen;
  }
  return report;
}

std::vector<std::size_t> DeviceTable::markOfflineBefore(std::int64_t sinceMs) {
  std::vector<std::size_t> marked;
  for (std::size_t i = 0; i < presence_.size(); ++i) {
    if (presence_[i].offline || presence_[i].lastSeenMs >= sinceMs) continue;
    presence_[i].offline = true;
    marked.push_back(i);
  }
  return marked;
}

namespace {

// Sorted entry i comes from entry order[i] (its low 32 bits); the top bit
// marks a place already filled.
constexpr std::uint64_t kPlaced = std::uint64_t{1} << 63;

std::size_t sourceOf(std::uint64_t slot) { return static_cast<std::size_t>(slot & 0xFFFFFFFFu); }

}  // namespace

void DeviceTable::sort() {
  // One 8-byte word per entry, its key above its index: an unstable sort of
  // the words is the stable sort of the entries, with no buffer beside it.
  std::vector<std::uint64_t> order(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) order[i] = std::uint64_t{entries_[i].sortKey()} << 32 | i;
  std::sort(order.begin(), order.end());
  for (auto& slot : order) slot = sourceOf(slot);
  // The entries move along the permutation's cycles, in place: a search of
  // 65,000 is sorted without a second copy of its records.
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] & kPlaced) continue;
    const SummaryInfo entry = entries_[start];
    const Presence presence = presence_[start];
    std::size_t to = start;
    for (std::size_t from = sourceOf(order[to]); from != start; from = sourceOf(order[to])) {
      entries_[to] = entries_[from];
      presence_[to] = presence_[from];
      order[to] |= kPlaced;
      to = from;
    }
    entries_[to] = entry;
    presence_[to] = presence;
    order[to] |= kPlaced;
  }
}

void DeviceTable::setSelectedIndex(int index) { selected_ = index; }

const SummaryInfo* DeviceTable::selected() const {
  if (selected_ < 0 || static_cast<std::size_t>(selected_) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(selected_)];
}

}  // namespace tavrik
