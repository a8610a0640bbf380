/*
 * Finds the conflicts in a planned rig and appends them to each planned device's conflict list.
 * addRigConflicts first builds one list of "others": each planned device with its planned address
 * and universes, then each record in `rest` with the address and universes that record gives. Each
 * planned device is then checked against that list. Its address is checked against its mask and
 * gateway and against every other address. Its newly planned universes are checked against every
 * other device's universes. A device never matches itself, because entries with the same key are
 * skipped.
 */
#include "sitefile/plan_conflicts.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/device_conflicts.h"
#include "core/user_text.h"

namespace tavrik::site {

namespace {

const UserTemplate kNotHost{TAVRIK_TEXT("ModelText", "%1 is not a host address of its subnet (mask %2)")};
const UserTemplate kGatewayOutside{TAVRIK_TEXT("ModelText", "gateway %1 is outside the subnet of %2 (mask %3)")};
const UserTemplate kSameAddress{TAVRIK_TEXT("ModelText", "%1 is also the address of %2")};
const UserTemplate kOneUniverse{TAVRIK_TEXT("ModelText", "universe %1 also output by %2")};
const UserTemplate kUniverses{TAVRIK_TEXT("ModelText", "universes %1 also output by %2")};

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
  // A record that carries universes takes at least one, so a count of 0 still yields its first
  // universe; first 5 with count 3 gives 5, 6, 7.
  for (std::uint32_t i = 0; i < std::max<std::uint32_t>(universeCount(record), 1); ++i) universes.push_back(first + i);
  return universes;
}

std::vector<Other> othersOf(const std::vector<PlannedDevice>& devices, const std::vector<SummaryInfo>& rest) {
  std::vector<Other> others;
  for (const PlannedDevice& d : devices) others.push_back({&d.record, d.address, d.universes});
  for (const SummaryInfo& r : rest) others.push_back({&r, ipNumber(r), recordUniverses(r)});
  return others;
}

// Port-Addresses count from 0 but are shown from 1, so 0 prints as "1".
std::string universeText(std::uint32_t portAddress) { return std::to_string(portAddress + 1); }

void checkAddress(PlannedDevice& d, const std::vector<Other>& others) {
  // Both the subnet and the address must be planned; an unplanned subnet is not checked against
  // its record's values.
  if (!d.subnetPlanned || !d.address) return;
  const std::string address = addressText(*d.address);
  if (d.mask && !isHostAddress(*d.address, *d.mask)) {
    d.conflicts.push_back({ConflictKind::OutsideSubnet, kNotHost({address, addressText(*d.mask)})});
  }
  // A gateway of 0 stands for "no gateway" and is never flagged.
  if (d.mask && d.gateway && *d.gateway != 0 && !sameSubnet(*d.gateway, *d.address, *d.mask)) {
    d.conflicts.push_back(
        {ConflictKind::GatewayOutside, kGatewayOutside({addressText(*d.gateway), address, addressText(*d.mask)})});
  }
  for (const Other& o : others) {
    // Only a planned address is matched, so an address the plan keeps is not reported as taken
    // twice. An other with no address is nullopt and never equals a set address.
    if (!d.addressPlanned || o.record->key() == d.record.key() || o.address != d.address) continue;
    d.conflicts.push_back({ConflictKind::SameAddress, kSameAddress({address, deviceLabel(*o.record)})});
  }
}

void checkUniverses(PlannedDevice& d, const std::vector<Other>& others) {
  for (const Other& o : others) {
    if (o.record->key() == d.record.key()) continue;
    std::vector<std::uint32_t> shared;
    // Only the universes the plan adds are matched, so an overlap the device already had does not
    // hold it back.
    for (std::uint32_t u : d.newUniverses) {
      if (std::find(o.universes.begin(), o.universes.end(), u) != o.universes.end()) shared.push_back(u);
    }
    if (shared.empty()) continue;
    std::string which;
    for (std::size_t i = 0; i < shared.size(); ++i) which += (i ? ", " : "") + universeText(shared[i]);
    // One shared universe takes the singular text; two or more are listed, e.g. "3, 4".
    const UserTemplate& line = shared.size() == 1 ? kOneUniverse : kUniverses;
    d.conflicts.push_back({ConflictKind::SharedUniverse, line({which, deviceLabel(*o.record)})});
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
