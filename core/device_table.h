#pragma once
// The application-wide list of devices found by the last search, in arrival
// order until sorted, with the selected index. Row i of a list is entry i.
// Each entry also carries when it last answered, on the table's clock, so
// that a list kept alive by repeated searches can tell who went quiet.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/clock.h"
#include "core/request.h"
#include "core/summary_info.h"

namespace tavrik {

// When an entry last answered a search or a query (the table clock's
// milliseconds), and whether a whole search since then went unanswered.
struct Presence {
  std::int64_t lastSeenMs = 0;
  bool offline = false;
};

// What a merge did: how many entries it appended (at the end, in order),
// the entries whose record bytes changed, and the entries that answered
// again after being offline.
struct MergeReport {
  std::size_t appended = 0;
  std::vector<std::size_t> changed;
  std::vector<std::size_t> backOnline;
};

class DeviceTable {
 public:
  // clock stamps appended entries; it must outlive the table.
  explicit DeviceTable(const Clock& clock = steadyClock()) : clock_(&clock) {}

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const SummaryInfo& at(std::size_t i) const { return entries_.at(i); }
  const std::vector<SummaryInfo>& entries() const { return entries_; }
  const Presence& presence(std::size_t i) const { return presence_.at(i); }
  const Clock& clock() const { return *clock_; }

  void clear();                              // also clears the selection
  void append(const SummaryInfo& info);      // seen now
  void replace(std::size_t i, const SummaryInfo& info);  // all 88 bytes; presence kept

  // The entry with key answered at atMs (a query): it is seen then and no
  // longer offline. False when no entry has that key.
  bool markSeen(const DeviceKey& key, std::int64_t atMs);

  // Takes the entries of found: an entry with a MAC already listed replaces
  // that entry in place, the others are appended in found's order. Returns
  // how many were appended. The selection is kept.
  std::size_t merge(const DeviceTable& found);
  // The same for found's entries from index first on; each keeps found's
  // time of answer and is online.
  MergeReport mergeFrom(const DeviceTable& found, std::size_t first);

  // Marks offline every entry not seen since sinceMs (the start of a search
  // that ran to its end); returns the entries newly marked.
  std::vector<std::size_t> markOfflineBefore(std::int64_t sinceMs);

  // Stable ascending sort by bytes 12..15 read as u32 little-endian, unsigned.
  void sort();

  // The selected index, or -1. A value outside the table selects nothing.
  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);
  // The selected entry, or nullptr when the index is outside the table.
  const SummaryInfo* selected() const;

 private:
  const Clock* clock_;
  std::vector<SummaryInfo> entries_;
  std::vector<Presence> presence_;  // parallel to entries_
  int selected_ = -1;
};

}  // namespace tavrik
