#include "sitefile/plan_conflicts.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/device_conflicts.h"

namespace tavrik::site {

namespace {

// Another device's address and universes, planned or as its record says.
struct Other {
  const SummaryInfo* record;
  std::optional<std::uint32_t> address;
  std::vector<std::uint32_t> universes;
};

std::vector<std::uint32_t> recordUniverses(const SummaryInfo& record) {
  std::vector<std::uint32_t> universes;
  if (!carriesUniverses(record)) return universes;
  const std::uint32_t first = firstUniverse(record);
  for (std::uint32_t i = 0; i < std::max<std::uint32_t>(universeCount(record), 1); ++i) universes.push_back(first + i);
  return universes;
}

std::vector<Other> othersOf(const std::vector<PlannedDevice>& devices, const std::vector<SummaryInfo>& rest) {
  std::vector<Other> others;
  for (const PlannedDevice& d : devices) others.push_back({&d.record, d.address, d.universes});
  for (const SummaryInfo& r : rest) others.push_back({&r, ipNumber(r), recordUniverses(r)});
  return others;
}

std::string universeText(std::uint32_t portAddress) { return std::to_string(portAddress + 1); }

void checkAddress(PlannedDevice& d, const std::vector<Other>& others) {
  if (!d.subnetPlanned || !d.address) return;
  const std::string address = addressText(*d.address);
  if (d.mask && !isHostAddress(*d.address, *d.mask)) {
    d.conflicts.push_back({ConflictKind::OutsideSubnet, address + " is not a host address of its subnet (mask " +
                                                            addressText(*d.mask) + ")"});
  }
  if (d.mask && d.gateway && *d.gateway != 0 && !sameSubnet(*d.gateway, *d.address, *d.mask)) {
    d.conflicts.push_back({ConflictKind::GatewayOutside, "gateway " + addressText(*d.gateway) + " is outside the subnet of " +
                                                             address + " (mask " + addressText(*d.mask) + ")"});
  }
  for (const Other& o : others) {
    if (!d.addressPlanned || o.record->key() == d.record.key() || o.address != d.address) continue;
    d.conflicts.push_back({ConflictKind::SameAddress, address + " is also the address of " + deviceLabel(*o.record)});
  }
}

void checkUniverses(PlannedDevice& d, const std::vector<Other>& others) {
  for (const Other& o : others) {
    if (o.record->key() == d.record.key()) continue;
    std::vector<std::uint32_t> shared;
    for (std::uint32_t u : d.newUniverses) {
      if (std::find(o.universes.begin(), o.universes.end(), u) != o.universes.end()) shared.push_back(u);
    }
    if (shared.empty()) continue;
    std::string which = shared.size() == 1 ? "universe " : "universes ";
    for (std::size_t i = 0; i < shared.size(); ++i) which += (i ? ", " : "") + universeText(shared[i]);
    d.conflicts.push_back({ConflictKind::SharedUniverse, which + " also output by " + deviceLabel(*o.record)});
  }
}

}  // namespace

std::string deviceLabel(const SummaryInfo& record) {
  const std::string model = modelName(record.typeCode());
  return record.macText() + (model.empty() ? "" : " (" + model + ")");
}

void addRigConflicts(std::vector<PlannedDevice>& devices, const std::vector<SummaryInfo>& rest) {
  const std::vector<Other> others = othersOf(devices, rest);
  for (PlannedDevice& d : devices) {
    checkAddress(d, others);
    checkUniverses(d, others);
  }
}

}  // namespace tavrik::site
