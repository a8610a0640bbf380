/*
 * Compares a saved site file with the devices that answer now, matching them by key. Current
 * records are indexed by key, and each file device absent from that index is reported Missing, in
 * file order. Each current record is then New if the file lacks its key, or Changed if any of its
 * four compared texts differ from the file's record.
 */
#include "sitefile/site_compare.h"

#include <map>

namespace tavrik::site {

namespace {

std::vector<FieldChange> changesOf(const SummaryInfo& file, const SummaryInfo& now) {
  // Each field is read through a member-function pointer and compared as text, so a change in
  // formatting alone also counts.
  const std::pair<const char*, std::string (SummaryInfo::*)() const> fields[] = {
      {"name", &SummaryInfo::name},
      {"ip", &SummaryInfo::ipText},
      {"universe", &SummaryInfo::universeText},
      {"uni_count", &SummaryInfo::uniCountText}};
  std::vector<FieldChange> changes;
  for (const auto& [field, text] : fields) {
    const std::string before = (file.*text)();
    const std::string after = (now.*text)();
    if (before != after) changes.push_back({field, before, after});
  }
  return changes;
}

}  // namespace

const char* differenceText(Difference difference) {
  switch (difference) {
    case Difference::Missing: return "missing";
    case Difference::New: return "new";
    case Difference::Changed: return "changed";
  }
  return "";
}

std::vector<ComparedDevice> compareSite(const SiteDocument& file, const std::vector<SummaryInfo>& current) {
  std::map<DeviceKey, const SummaryInfo*> now;
  // emplace keeps the first record when two share a key; later duplicates are ignored for
  // matching.
  for (const SummaryInfo& record : current) now.emplace(record.key(), &record);
  std::map<DeviceKey, const SummaryInfo*> saved;
  std::vector<ComparedDevice> result;
  for (const SiteDevice& device : file.devices) {
    saved.emplace(device.record.key(), &device.record);
    if (!now.count(device.record.key())) result.push_back({Difference::Missing, device.record, {}});
  }
  for (const SummaryInfo& record : current) {
    const auto it = saved.find(record.key());
    if (it == saved.end()) {
      result.push_back({Difference::New, record, {}});
      continue;
    }
    auto changes = changesOf(*it->second, record);
    // A device whose four texts all match produces no entry.
    if (!changes.empty()) result.push_back({Difference::Changed, record, std::move(changes)});
  }
  return result;
}

}  // namespace tavrik::site
