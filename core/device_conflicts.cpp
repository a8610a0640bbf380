/*
 * Finds the three kinds of conflict in three passes over the records. Each pass writes only its
 * own field of one result vector, which has one entry per record. Shared addresses come from a map
 * of the first row on each address, overlapping universes from a sweep over ranges sorted by their
 * start, and unreachable rows from a subnet test on each row.
 */
#include "core/device_conflicts.h"

#include <algorithm>
#include <unordered_map>

#include "core/bytes.h"
#include "core/catalogue.h"

namespace tavrik {

namespace {

void markSameIp(const std::vector<SummaryInfo>& entries, std::vector<RowConflicts>& result) {
  std::unordered_map<std::uint32_t, std::size_t> firstOnAddress;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The first row on an address keeps the map entry; each later row names that first row, and
    // the first row names the earliest later one, e.g. rows 0, 3 and 5 on one address give 0→3,
    // 3→0 and 5→0.
    const auto [it, added] = firstOnAddress.emplace(ipNumber(entries[i]), i);
    if (added) continue;
    result[i].sameIp = it->second;
    if (!result[it->second].sameIp) result[it->second].sameIp = i;
  }
}

// Sweeps the universe ranges in order of their start: a range overlaps an
// earlier one exactly when it starts before the furthest end seen so far.
void markSameUniverse(const std::vector<SummaryInfo>& entries, std::vector<RowConflicts>& result) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (carriesUniverses(entries[i]) && universeCount(entries[i]) > 0) rows.push_back(i);
  std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
    return firstUniverse(entries[a]) < firstUniverse(entries[b]);
  });
  std::optional<std::size_t> furthest;
  std::uint32_t furthestEnd = 0;
  for (const std::size_t row : rows) {
    const std::uint32_t start = firstUniverse(entries[row]);
    // The end is exclusive: start 5 with count 3 covers 5, 6 and 7 and ends at 8, so a range that
    // starts at 8 does not overlap it.
    const std::uint32_t end = start + universeCount(entries[row]);
    if (furthest && start < furthestEnd) {
      result[row].sameUniverse = *furthest;
      if (!result[*furthest].sameUniverse) result[*furthest].sameUniverse = row;
    }
    // furthest keeps the row that reaches furthest so far, so a short range that lies inside an
    // earlier long one still finds that long one.
    if (!furthest || end > furthestEnd) {
      furthest = row;
      furthestEnd = end;
    }
  }
}

void markUnreachable(const std::vector<SummaryInfo>& entries, const std::vector<Subnet>& localSubnets,
                     std::vector<RowConflicts>& result) {
  if (localSubnets.empty()) return;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::uint32_t ip = ipNumber(entries[i]);
    result[i].unreachable = std::none_of(localSubnets.begin(), localSubnets.end(),
                                         [ip](const Subnet& s) { return inSubnet(ip, s); });
  }
}

}  // namespace

std::uint32_t ipNumber(const SummaryInfo& info) { return getU32BE(info.bytes, record::kIp); }

std::uint32_t firstUniverse(const SummaryInfo& info) {
  // Net is the high byte and the Sub-Net/Universe byte is the low one, e.g. Net 1 with byte 0x23
  // gives 0x123, universe 291.
  return (static_cast<std::uint32_t>(info.bytes[record::kNet]) << 8) | info.bytes[record::kSubUni];
}

std::uint32_t universeCount(const SummaryInfo& info) { return info.bytes[record::kUniCount]; }

bool carriesUniverses(const SummaryInfo& info) {
  return protocolFamilyFor(info.typeCode()) == ProtocolFamily::Node;
}

std::vector<RowConflicts> findConflicts(const std::vector<SummaryInfo>& entries,
                                        const std::vector<Subnet>& localSubnets) {
  std::vector<RowConflicts> result(entries.size());
  markSameIp(entries, result);
  markSameUniverse(entries, result);
  markUnreachable(entries, localSubnets, result);
  return result;
}

}  // namespace tavrik
