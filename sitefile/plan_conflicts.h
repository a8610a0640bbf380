#pragma once
// The conflicts of a rig as planned: addresses taken twice, universes
// output twice, addresses and gateways outside their subnet. A device is
// checked only on what its plan changes: a rig's old overlaps do not stop
// a renaming.
#include <vector>

#include "core/summary_info.h"
#include "sitefile/address_plan.h"

namespace tavrik::site {

// Adds to each planned device the conflicts its planned address and
// universes have with the other planned devices and with `rest` (the rest
// of the rig, as its records say).
void addRigConflicts(std::vector<PlannedDevice>& devices, const std::vector<SummaryInfo>& rest);

// "02:54:56:00:00:01 (Pavo-DMX8)".
std::string deviceLabel(const SummaryInfo& record);

}  // namespace tavrik::site
