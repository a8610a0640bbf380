#pragma once
// Import: a site file held against the devices that answer now, matched by
// device key (type code and MAC).
#include <string>
#include <vector>

#include "core/summary_info.h"
#include "sitefile/site_document.h"

namespace tavrik::site {

enum class Difference {
  Missing,  // in the file, not answering now
  New,      // answering now, not in the file
  Changed,  // in both, with another name, address or universes
};

struct FieldChange {
  std::string field;  // "name", "ip", "universe", "uni_count"
  std::string file;
  std::string now;
};

struct ComparedDevice {
  Difference difference;
  SummaryInfo record;  // the current record, or the file's for a missing device
  std::vector<FieldChange> changes;  // with Changed
};

// "missing", "new", "changed".
const char* differenceText(Difference difference);

// Missing devices in file order, then changed and new ones in current order;
// devices that match in every compared field are left out.
std::vector<ComparedDevice> compareSite(const SiteDocument& file, const std::vector<SummaryInfo>& current);

}  // namespace tavrik::site
