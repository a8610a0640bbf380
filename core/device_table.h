#pragma once
// The application-wide list of devices found by the last search, in arrival
// order until sorted, with the selected index. Row i of a list is entry i.
#include <cstddef>
#include <vector>

#include "core/summary_info.h"

namespace tavrik {

class DeviceTable {
 public:
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const SummaryInfo& at(std::size_t i) const { return entries_.at(i); }
  const std::vector<SummaryInfo>& entries() const { return entries_; }

  void clear();                              // also clears the selection
  void append(const SummaryInfo& info);
  void replace(std::size_t i, const SummaryInfo& info);  // all 88 bytes

  // Takes the entries of found: an entry with a MAC already listed replaces
  // that entry in place, the others are appended in found's order. Returns
  // how many were appended. The selection is kept.
  std::size_t merge(const DeviceTable& found);

  // Stable ascending sort by bytes 12..15 read as u32 little-endian, unsigned.
  void sort();

  // The selected index, or -1. A value outside the table selects nothing.
  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);
  // The selected entry, or nullptr when the index is outside the table.
  const SummaryInfo* selected() const;

 private:
  std::vector<SummaryInfo> entries_;
  int selected_ = -1;
};

}  // namespace tavrik
