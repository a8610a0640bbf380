// Import: a site file held against the devices answering now.
#include <gtest/gtest.h>

#include "sitefile/site_compare.h"

namespace tavrik::site::test {
namespace {

// A record with MAC 02:00:00:00:00:nn, address 10.0.0.nn, a name, the
// universe bytes and a universe count.
SummaryInfo device(std::uint8_t n, const std::string& name = "", std::uint8_t subUni = 0x11, std::uint8_t count = 4,
                   std::uint8_t ip = 0) {
  Bytes bytes(88, 0);
  const std::uint8_t head[] = {0x08, 0x00, 0x00, 0x90, 0x5A, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, n,
                               10,   0,    0,    ip ? ip : n};
  std::copy(std::begin(head), std::end(head), bytes.begin());
  // An empty name becomes "dev" plus n, so device(2) is named dev2, the file side of the
  // "name:dev2>B" change.
  const std::string text = name.empty() ? "dev" + std::to_string(n) : name;
  std::copy(text.begin(), text.end(), bytes.begin() + 16);
  // Bytes 48, 49 and 51 carry the universe bytes and the universe count, the only parts the
  // "universes" case varies.
  bytes[48] = 0x02;
  bytes[49] = subUni;
  bytes[51] = count;
  return SummaryInfo::fromBytes(bytes);
}

struct Case {
  const char* what;
  std::vector<SummaryInfo> file;
  std::vector<SummaryInfo> now;
  // Each text is one result as describe renders it, in the order compareSite must return them.
  std::vector<std::string> expected;  // "difference MAC field:file>now ..."
};

// Renders one result as "difference MAC field:file>now ...", so a failing case prints whole
// readable lines instead of structs.
std::string describe(const ComparedDevice& d) {
  std::string text = std::string(differenceText(d.difference)) + " " + d.record.macText();
  for (const FieldChange& c : d.changes) text += " " + c.field + ":" + c.file + ">" + c.now;
  return text;
}

// "same" holds the devices in another order and expects nothing, so matching goes by device and an
// unchanged device gives no entry; "all at once" fixes the result order as missing, then new, then
// changed.
TEST(SiteCompare, MissingNewAndChangedDevices) {
  const std::vector<Case> cases = {
      {"same", {device(1), device(2)}, {device(2), device(1)}, {}},
      {"missing", {device(1), device(2)}, {device(2)}, {"missing 02:00:00:00:00:01"}},
      {"new", {device(1)}, {device(1), device(3)}, {"new 02:00:00:00:00:03"}},
      {"renamed", {device(1)}, {device(1, "Front")}, {"changed 02:00:00:00:00:01 name:dev1>Front"}},
      {"moved", {device(1)}, {device(1, "", 0x11, 4, 77)}, {"changed 02:00:00:00:00:01 ip:10.0.0.1>10.0.0.77"}},
      {"universes",
       {device(1)},
       {device(1, "", 0x12, 2)},
       {"changed 02:00:00:00:00:01 universe: 530 ( 02-1-1 )> 531 ( 02-1-2 ) uni_count:4>2"}},
      {"all at once",
       {device(1), device(2), device(4)},
       {device(3), device(2, "B"), device(1)},
       {"missing 02:00:00:00:00:04", "new 02:00:00:00:00:03", "changed 02:00:00:00:00:02 name:dev2>B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SiteDocument file;
    // Only the record is set; the found time and interface stay empty and settings stay absent,
    // since these cases vary records alone.
    for (const SummaryInfo& r : c.file) file.devices.push_back({r, "", "", std::nullopt});
    std::vector<std::string> got;
    for (const ComparedDevice& d : compareSite(file, c.now)) got.push_back(describe(d));
    EXPECT_EQ(got, c.expected);
  }
}

}  // namespace
}  // namespace tavrik::site::test
