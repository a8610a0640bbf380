#pragma once
// How a message names one device: its model, its name and its address, as
// the device list shows them, so that the user knows which row is meant.
#include <string>

#include "core/summary_info.h"

namespace tavrik {

// "Pavo-DMX8 Stage left (192.168.1.20)"; an unknown type code or an empty
// name is left out rather than shown as a gap.
std::string deviceLabel(const SummaryInfo& info);

}  // namespace tavrik
