#include "core/device_table.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace tavrik {

void DeviceTable::clear() {
  entries_.clear();
  selected_ = -1;
}

void DeviceTable::append(const SummaryInfo& info) { entries_.push_back(info); }

void DeviceTable::replace(std::size_t i, const SummaryInfo& info) {
  if (i < entries_.size()) entries_[i] = info;
}

std::size_t DeviceTable::merge(const DeviceTable& found) {
  std::unordered_map<std::uint64_t, std::size_t> byMac;
  for (std::size_t i = 0; i < entries_.size(); ++i) byMac.emplace(entries_[i].macNumber(), i);
  std::size_t appended = 0;
  for (const SummaryInfo& info : found.entries()) {
    const auto [it, added] = byMac.emplace(info.macNumber(), entries_.size());
    if (added) {
      entries_.push_back(info);
      ++appended;
    } else {
      entries_[it->second] = info;
    }
  }
  return appended;
}

void DeviceTable::sort() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const SummaryInfo& a, const SummaryInfo& b) { return a.sortKey() < b.sortKey(); });
}

void DeviceTable::setSelectedIndex(int index) { selected_ = index; }

const SummaryInfo* DeviceTable::selected() const {
  if (selected_ < 0 || static_cast<std::size_t>(selected_) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(selected_)];
}

}  // namespace tavrik
