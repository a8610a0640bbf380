#pragma once
// What a technician must see before touching a device list: two devices on
// one address, DMX devices whose output universes overlap, and devices this
// computer cannot reach by their address. Works on the records alone.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/local_subnets.h"
#include "core/summary_info.h"

namespace tavrik {

struct RowConflicts {
  std::optional<std::size_t> sameIp;        // another row on this row's address
  std::optional<std::size_t> sameUniverse;  // another DMX row whose universes overlap this row's
  bool unreachable = false;                 // in none of the local subnets
  bool any() const { return sameIp || sameUniverse || unreachable; }
  bool operator==(const RowConflicts&) const = default;
};

// The address of a record as one number (host order), so that 10.0.0.9
// comes before 10.0.0.10.
std::uint32_t ipNumber(const SummaryInfo& info);

// The first universe a record's outputs carry (Net, Sub-Net and Universe as
// one 15-bit number, counted from 0) and how many consecutive ones follow.
std::uint32_t firstUniverse(const SummaryInfo& info);
std::uint32_t universeCount(const SummaryInfo& info);

// True for the types whose records describe DMX outputs (the node, pixel
// and LED bar families); serial servers and Wi-Fi modules carry none.
bool carriesUniverses(const SummaryInfo& info);

// One entry per record, same order. Every row in a conflict names one other
// row of it. With no local subnets known, nothing is marked unreachable.
std::vector<RowConflicts> findConflicts(const std::vector<SummaryInfo>& entries,
                                        const std::vector<Subnet>& localSubnets);

}  // namespace tavrik
