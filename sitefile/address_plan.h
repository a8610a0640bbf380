#pragma once
// The plan that addresses many devices at once: for each device the
// settings that change (now -> planned) and the conflicts of the rig as
// planned. Every planned value goes through the family model's own set(),
// so what a model refuses is said in its own words. Nothing is written
// here (plan_writer.h writes a plan).
//
// The devices' settings must be read before planning; planning starts
// from the blocks as read (so it may run again with other rules) and
// leaves the planned values on them, which is what the writer then
// writes. Sends nothing; call it on the thread that owns the settings.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/summary_info.h"
#include "settings/device_settings.h"
#include "sitefile/address_rules.h"

namespace tavrik::site {

enum class ConflictKind {
  SameAddress,      // a planned address another device holds or is planned to hold
  SharedUniverse,   // planned universes another device outputs too
  OutsideSubnet,    // no host address of its mask's subnet, or the subnet ran out
  GatewayOutside,   // the gateway is not in the device's subnet
  Refused,          // the model refused a planned value (its own words)
  NotRead,          // the device's settings could not be read
};

// "same address", "shared universe", "outside subnet", "gateway outside
// subnet", "refused", "not read".
const char* conflictKindText(ConflictKind kind);

struct PlanConflict {
  ConflictKind kind;
  std::string text;  // "10.0.0.5 is also the address of 02:54:56:00:00:01 (Pavo-DMX8)"
};

struct PlannedChange {
  std::string setting;      // "basic.nodeA.ip"
  std::string now;          // as the device holds it
  std::string planned;
  bool deviceText = false;  // now and planned are the device's 8-bit texts, else the program's UTF-8
};

// One device's input: its settings, already read, or why reading failed.
struct PlanInput {
  DeviceSettings* settings = nullptr;  // not owned; outlives the plan and its writing
  std::string readFailure;             // not "": not read, so nothing is planned for it
};

struct PlannedDevice {
  SummaryInfo record;
  std::size_t position = 0;                 // from 1, in the order given
  std::vector<PlannedChange> changes;
  std::vector<std::string> skipped;         // "no universe settings: left as they are" (stops nothing)
  std::vector<PlanConflict> conflicts;
  // The device as planned, for the conflict checks.
  std::optional<std::uint32_t> address, mask, gateway;
  std::vector<std::uint32_t> universes;     // Port-Addresses it outputs as planned, counted from 0
  std::vector<std::uint32_t> newUniverses;  // those of them it did not output before
  bool addressPlanned = false;              // the address changes
  bool subnetPlanned = false;               // the address, mask or gateway changes
};

struct AddressPlan {
  std::vector<PlannedDevice> devices;  // in the order given
  std::size_t conflictCount() const;
  bool hasConflicts() const { return conflictCount() > 0; }
  // Devices with at least one change.
  std::size_t changingDevices() const;
};

// The plan for the devices in the order given, by rules. `rest`: the
// records of the other devices of the rig (not in inputs), whose
// addresses and universes count for the conflicts.
AddressPlan planByRules(const std::vector<PlanInput>& inputs, const std::vector<SummaryInfo>& rest,
                        const PlanRules& rules);

// One device's values as a table row gives them: name and value (device
// texts as the device's bytes).
using Assignments = std::vector<std::pair<std::string, std::string>>;

// The plan that sets each device's assignments (inputs and rows side by
// side) in the order its pages hold them, checked as planByRules checks.
AddressPlan planByTable(const std::vector<PlanInput>& inputs, const std::vector<Assignments>& rows,
                        const std::vector<SummaryInfo>& rest);

}  // namespace tavrik::site
