/*
 * Plans new settings for a list of read devices, either by rules (an address picked by the
 * device's position, consecutive universes, a name pattern) or by a table of per-device
 * assignments. planEach drives both. It resets each read device's staged blocks to the device's
 * own bytes and takes a snapshot. It then runs the step and has finish compare the result with the
 * snapshot to record changes, refusals and the address and universes the conflict checks need.
 * Settings are staged on the DeviceSettings the inputs point to, so planning changes them.
 * Rig-wide conflicts against the devices outside the plan are added last.
 */
#include "sitefile/address_plan.h"

#include <algorithm>
#include <array>

#include "core/catalogue.h"
#include "core/device_conflicts.h"
#include "core/user_text.h"
#include "sitefile/plan_conflicts.h"
#include "sitefile/plan_universes.h"

namespace tavrik::site {

namespace {

const UserTemplate kReadFailed{TAVRIK_TEXT("ModelText", "reading its settings failed (%1)"), {Piece::Word}};
const UserTemplate kNoSetting{TAVRIK_TEXT("ModelText", "no setting %1: left out")};
// Filled with the network (first address masked), the mask and the rule's first address.
const UserTemplate kNoAddressLeft{TAVRIK_TEXT("ModelText", "no address left for it in %1 (mask %2) after %3; none is reused")};
const UserTemplate kUniverseRow{TAVRIK_TEXT("ModelText", "its pages' rules give it universes %1 instead of %2 (ports of one "
                                                         "mode share Net and Sub-Net; start it on a new Sub-Net)")};

// Replaces both the old and the new value of any Secret-kind setting in the change list.
constexpr const char* kMasked = "********";
constexpr const char* kName = "basic.device_name";

// The names the families give their first interface's address settings.
struct AddressNames {
  const char* type;
  const char* ip;
  const char* mask;
  const char* gateway;
};
// The order matters: when a device knows both ip names, the second entry wins, both in planAddress
// and in finish.
constexpr std::array<AddressNames, 2> kAddressNames{{
    {"basic.ip_type", "basic.nodeA.ip", "basic.nodeA.mask", "basic.nodeA.gateway"},
    {"basic.address_type", "basic.ip", "basic.subnet_mask", "basic.gateway"},
}};

// Linear scan that returns a copy of the first value with that name.
std::optional<NamedValue> valueOf(const DeviceSettings& settings, const std::string& name) {
  for (const NamedValue& v : settings.values()) {
    if (v.name == name) return v;
  }
  return std::nullopt;
}

// Yields nullopt when the setting is unknown, has no value, or parseAddress gives none for its
// text.
std::optional<std::uint32_t> addressValue(const DeviceSettings& settings, const std::string& name) {
  if (!settings.knows(name)) return std::nullopt;
  const auto value = valueOf(settings, name);
  return value ? parseAddress(value->value) : std::nullopt;
}

void refuse(PlannedDevice& d, const std::string& refusal) { d.conflicts.push_back({ConflictKind::Refused, refusal}); }

// set returns a refusal text when the page does not take the value; an empty result means the
// value was accepted.
void setOrRefuse(DeviceSettings& settings, PlannedDevice& d, const std::string& name, const std::string& value) {
  if (auto refusal = settings.set(name, value)) refuse(d, *refusal);
}

// Chooses the IP type that lets the address be typed (a static or custom
// address), as the family's own rule decides; nothing when it is already.
void enableAddress(DeviceSettings& settings, PlannedDevice& d, const AddressNames& names) {
  // The IP value is re-read after each attempt, because choosing an IP type is what enables or
  // disables it.
  const auto enabled = [&settings, &names] {
    const auto ip = valueOf(settings, names.ip);
    return ip && ip->enabled;
  };
  if (enabled() || !settings.knows(names.type)) return;
  const auto description = settings.description(names.type);
  // Choices are tried in the order the description lists them. The loop stops at the first one
  // that is accepted and leaves the address enabled. A missing description gives an empty list,
  // which leads straight to the refusal.
  for (const ChoiceEntry& entry : description ? description->entries : std::vector<ChoiceEntry>{}) {
    if (!settings.set(names.type, entry.id) && enabled()) return;
  }
  refuse(d, std::string(names.ip) + ": no IP type of this device lets an address be set");
}

// Position is 1-based, so the first device asks nthAddress for index 0. When no address is left,
// nothing is set, not even the IP type. A rule without a gateway leaves the gateway untouched and
// adds no skip note.
void planAddress(DeviceSettings& settings, PlannedDevice& d, const AddressRule& rule) {
  const AddressNames* names = nullptr;
  for (const AddressNames& n : kAddressNames) {
    if (settings.knows(n.ip)) names = &n;
  }
  if (!names) {
    d.skipped.push_back(TAVRIK_TEXT("ModelText", "no IP address setting: the address is left as it is"));
    return;
  }
  const auto address = nthAddress(rule, d.position - 1);
  if (!address) {
    d.conflicts.push_back({ConflictKind::OutsideSubnet, kNoAddressLeft({addressText(rule.first & rule.mask),
                                                                       addressText(rule.mask), addressText(rule.first)})});
    return;
  }
  enableAddress(settings, d, *names);
  setOrRefuse(settings, d, names->ip, addressText(*address));
  if (settings.knows(names->mask)) setOrRefuse(settings, d, names->mask, addressText(rule.mask));
  if (!rule.gateway) return;
  if (settings.knows(names->gateway)) {
    setOrRefuse(settings, d, names->gateway, addressText(*rule.gateway));
  } else {
    d.skipped.push_back(TAVRIK_TEXT("ModelText", "no gateway setting: the gateway is left out"));
  }
}

// For first 45 and count 4 this gives 45, 46, 47, 48.
std::vector<std::uint32_t> consecutive(std::uint32_t first, std::uint32_t count) {
  std::vector<std::uint32_t> row;
  for (std::uint32_t i = 0; i < count; ++i) row.push_back(first + i);
  return row;
}

// "46, 47, 48, 33" as the device list numbers them.
std::string universeList(const std::vector<std::uint32_t>& portAddresses) {
  std::string text;
  // Adds 1 to each port address, so 45 is shown as 46.
  for (std::uint32_t p : portAddresses) text += (text.empty() ? "" : ", ") + std::to_string(p + 1);
  return text;
}

// The first universe of the next device: after all the universes this one takes.
void planUniverses(DeviceSettings& settings, PlannedDevice& d, std::uint32_t& next) {
  // next is 0-based. With next at 0 and a four-port layout, this device is given 0..3 and next
  // becomes 4. next advances even when the page refuses, so later devices keep their places.
  const UniverseLayout layout = universeLayoutOf(settings);
  if (layout.empty()) {
    d.skipped.push_back(TAVRIK_TEXT("ModelText", "no universe settings: universes left as they are"));
    return;
  }
  if (auto refusal = setUniverses(settings, layout, next)) {
    refuse(d, *refusal);
  } else if (const auto carried = carriedUniverses(settings, layout); carried != consecutive(next, layout.count())) {
    // Ports of one mode share Net and Sub-Net on most pages: a row of
    // universes that crosses a Sub-Net cannot be held.
    refuse(d, kUniverseRow({universeList(carried), universeList(consecutive(next, layout.count()))}));
  }
  next += layout.count();
}

void planName(DeviceSettings& settings, PlannedDevice& d, const std::string& pattern) {
  if (!settings.knows(kName)) {
    d.skipped.push_back(TAVRIK_TEXT("ModelText", "no device name setting: the name is left as it is"));
    return;
  }
  const auto old = valueOf(settings, kName);
  if (old && !old->enabled) {
    d.skipped.push_back(TAVRIK_TEXT("ModelText", "its name cannot be set on this device: left as it is"));
    return;
  }
  // An absent name value expands with an empty old name.
  setOrRefuse(settings, d, kName,
              expandNamePattern(pattern, d.position, modelName(d.record.typeCode()), old ? old->value : ""));
}

// A change is recorded only for a setting present both before and after whose value differs; a
// setting with no value before produces nothing. The last field is true for device-text kinds that
// are not secret.
std::vector<PlannedChange> changesOf(const DeviceSettings& settings, const std::vector<NamedValue>& before) {
  std::vector<PlannedChange> changes;
  for (const auto& [after, description] : settings.describedValues()) {
    for (const NamedValue& b : before) {
      if (b.name != after.name || b.value == after.value) continue;
      const bool secret = description.kind == ValueKind::Secret;
      changes.push_back({after.name, secret ? kMasked : b.value, secret ? kMasked : after.value,
                         !secret && isDeviceTextKind(description.kind)});
    }
  }
  return changes;
}

bool changed(const PlannedDevice& d, const std::string& setting) {
  for (const PlannedChange& c : d.changes) {
    if (c.setting == setting) return true;
  }
  return false;
}

// What planning left on the settings: the changes, a page's refusal, and
// the address and universes the conflict checks compare. Only universes
// the device did not output before count: a rig's old overlaps are not
// this plan's.
void finish(const DeviceSettings& settings, PlannedDevice& d, const std::vector<NamedValue>& before,
            const std::vector<std::uint32_t>& universesBefore) {
  // A page's preview refusal is added only when planning raised no conflict, so it never stacks on
  // an earlier refusal or address conflict.
  d.changes = changesOf(settings, before);
  if (d.conflicts.empty()) {
    if (const ApplyPreview preview = settings.preview(); !preview.refusal.empty()) refuse(d, preview.refusal);
  }
  // When several names are known, the last one wins. The subnet counts as planned when the
  // address, mask or gateway changed.
  for (const AddressNames& n : kAddressNames) {
    if (!settings.knows(n.ip)) continue;
    d.address = addressValue(settings, n.ip);
    d.mask = addressValue(settings, n.mask);
    d.gateway = addressValue(settings, n.gateway);
    d.addressPlanned = changed(d, n.ip);
    d.subnetPlanned = d.addressPlanned || changed(d, n.mask) || changed(d, n.gateway);
  }
  d.universes = carriedUniverses(settings, universeLayoutOf(settings));
  // Universes {0, 1} before and {1, 2} after give newUniverses {2}.
  for (std::uint32_t u : d.universes) {
    if (std::find(universesBefore.begin(), universesBefore.end(), u) == universesBefore.end())
      d.newUniverses.push_back(u);
  }
}

// The assignments in the order the pages hold the settings, as a user
// fills them in: an IP type before the addresses it lets be typed, a
// column's place in a table notwithstanding. Names the family lacks last.
Assignments inPageOrder(const DeviceSettings& settings, Assignments assignments) {
  const std::vector<ValueDescription> order = settings.describe();
  // A name missing from describe() gets order.size() and sorts last. The stable sort keeps the
  // row's own order among equal places.
  const auto place = [&order](const std::string& name) {
    const auto it = std::find_if(order.begin(), order.end(), [&name](const ValueDescription& d) { return d.name == name; });
    return it - order.begin();
  };
  std::stable_sort(assignments.begin(), assignments.end(),
                   [&place](const auto& a, const auto& b) { return place(a.first) < place(b.first); });
  return assignments;
}

// Shows the blocks as the device holds them again, so that a plan made
// again (a dialog's rules changed) starts from the device, not from the
// plan before.
void fromDevice(DeviceSettings& settings) {
  // Re-staging from the device's bytes discards whatever an earlier plan staged. The "info" block
  // is left alone.
  for (const auto& [name, bytes] : settings.blocks()) {
    if (name != "info") settings.stage(name, bytes);
  }
}

// Runs `step` on each read device and finishes it; an unread one is a conflict.
template <class Step>
AddressPlan planEach(const std::vector<PlanInput>& inputs, const std::vector<SummaryInfo>& rest, Step&& step) {
  AddressPlan plan;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    PlannedDevice d;
    d.record = inputs[i].settings->device();
    d.position = i + 1;
    // An unread device keeps its record's address for the rig checks, and no step is run on it.
    if (!inputs[i].readFailure.empty()) {
      d.conflicts.push_back({ConflictKind::NotRead, kReadFailed({inputs[i].readFailure})});
      d.address = ipNumber(d.record);
      plan.devices.push_back(std::move(d));
      continue;
    }
    DeviceSettings& settings = *inputs[i].settings;
    fromDevice(settings);
    const std::vector<NamedValue> before = settings.values();
    const std::vector<std::uint32_t> universesBefore = carriedUniverses(settings, universeLayoutOf(settings));
    step(settings, d, i);
    finish(settings, d, before, universesBefore);
    plan.devices.push_back(std::move(d));
  }
  addRigConflicts(plan.devices, rest);
  return plan;
}

}  // namespace

const char* conflictKindText(ConflictKind kind) {
  switch (kind) {
    case ConflictKind::SameAddress: return TAVRIK_TEXT("ModelText", "same address");
    case ConflictKind::SharedUniverse: return TAVRIK_TEXT("ModelText", "shared universe");
    case ConflictKind::OutsideSubnet: return TAVRIK_TEXT("ModelText", "outside subnet");
    case ConflictKind::GatewayOutside: return TAVRIK_TEXT("ModelText", "gateway outside subnet");
    case ConflictKind::Refused: return TAVRIK_TEXT("ModelText", "refused");
    case ConflictKind::NotRead: return TAVRIK_TEXT("ModelText", "not read");
  }
  // Reached only with a value outside the listed kinds.
  return "";
}

std::size_t AddressPlan::conflictCount() const {
  std::size_t count = 0;
  // Counts conflicts, not devices: a device with three conflicts adds 3.
  for (const PlannedDevice& d : devices) count += d.conflicts.size();
  return count;
}

std::size_t AddressPlan::changingDevices() const {
  std::size_t count = 0;
  for (const PlannedDevice& d : devices) count += d.changes.empty() ? 0 : 1;
  return count;
}

AddressPlan planByRules(const std::vector<PlanInput>& inputs, const std::vector<SummaryInfo>& rest,
                        const PlanRules& rules) {
  // The user's first universe is 1-based, so rule 1 starts next at 0. The step sets the address,
  // then the universes, then the name.
  std::uint32_t nextUniverse = rules.firstUniverse ? *rules.firstUniverse - 1 : 0;
  return planEach(inputs, rest, [&](DeviceSettings& settings, PlannedDevice& d, std::size_t) {
    if (rules.address) planAddress(settings, d, *rules.address);
    if (rules.firstUniverse) planUniverses(settings, d, nextUniverse);
    if (rules.namePattern) planName(settings, d, *rules.namePattern);
  });
}

AddressPlan planByTable(const std::vector<PlanInput>& inputs, const std::vector<Assignments>& rows,
                        const std::vector<SummaryInfo>& rest) {
  return planEach(inputs, rest, [&](DeviceSettings& settings, PlannedDevice& d, std::size_t i) {
    // rows[i] is read only for read devices, so rows needs an entry at each read device's
    // position. Names the device does not know become skip notes instead of refusals.
    for (const auto& [name, value] : inPageOrder(settings, rows[i])) {
      if (!settings.knows(name)) {
        d.skipped.push_back(kNoSetting({name}));
        continue;
      }
      setOrRefuse(settings, d, name, value);
    }
  });
}

}  // namespace tavrik::site
