#include "core/device_table.h"

#include <algorithm>

namespace tavrik {

void DeviceTable::clear() {
  entries_.clear();
  selected_ = -1;
}

void DeviceTable::append(const SummaryInfo& info) { entries_.push_back(info); }

void DeviceTable::replace(std::size_t i, const SummaryInfo& info) {
  if (i < entries_.size()) entries_[i] = info;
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
