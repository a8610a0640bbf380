// The COM mapping list's model: fill order, the add and modify rules, the
// dialogs' field rules, and storing a changed mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "comports/com_mapping_table.h"
#include "comports/mapping_input.h"
#include "comports/mapping_store.h"
#include "comports/memory_registry.h"
#include "comports/port_query.h"
#include "fake_driver.h"

namespace tavrik::comports {
namespace {

// COM3 mapped, COM7 disabled, COM1 another device's; every other port free.
PortQuery sampleQuery() {
  // Ports in the map give their status. Values are filled only when the caller passes a pointer
  // and the port is not PORT_IN_USE, so an in-use port leaves them untouched. Any other number
  // reads as PORT_FREE. The values are in the order ip, port, report, keepAlive, share.
  return [](int n, PortValues* values) {
    const std::map<int, std::pair<int, PortValues>> ports = {
        {3, {PORT_MAPPED, {0x0201A8C0, 1, 11, 12, 13}}},
        {7, {PORT_DISABLED, {0x0A01A8C0, 2, 0, 0, 0}}},
        {1, {PORT_IN_USE, {}}},
    };
    const auto it = ports.find(n);
    if (it == ports.end()) return PORT_FREE;
    if (values != nullptr && it->second.first != PORT_IN_USE) *values = it->second.second;
    return it->second.first;
  };
}

// Gathers the COM column of each row in row order, so a test can compare the whole list at once.
std::vector<std::string> comTexts(const ComMappingTable& table) {
  std::vector<std::string> texts;
  for (std::size_t r = 0; r < table.rows().size(); ++r) texts.push_back(table.rowTexts(static_cast<int>(r)).comPort);
  return texts;
}

using Texts = std::vector<std::string>;

// fill makes rows only for mapped and disabled ports, COM3 then COM7, and leaves lastInserted at
// row 1. Yet entry() still answers for any number up to 1024, with the status the query gave.
TEST(ComMappingTable, FillListsMappedAndDisabledPortsInOrder) {
  ComMappingTable table;
  table.fill(sampleQuery());
  EXPECT_EQ(comTexts(table), (Texts{"COM3", "COM7"}));
  EXPECT_EQ(table.lastInserted(), 1);
  const MappingRowTexts row = table.rowTexts(0);
  EXPECT_EQ(row.address, "192.168.1.2");
  EXPECT_EQ(row.portIndex, "1");
  const ComMappingEntry& com3 = table.entry(3);
  EXPECT_EQ(com3.comNumber, 3u);
  EXPECT_EQ(com3.report, 11u);
  EXPECT_EQ(com3.keepAlive, 12u);
  EXPECT_EQ(com3.share, 13u);
  EXPECT_EQ(com3.changed, 0u);
  EXPECT_EQ(table.entry(7).status, PORT_DISABLED);
  EXPECT_EQ(table.entry(1).status, PORT_IN_USE);
  EXPECT_EQ(table.entry(1024).comNumber, 1024u);
  EXPECT_EQ(table.entry(1024).status, PORT_FREE);
}

// When every query answers PORT_NO_DRIVER, fill adds no row and freeComPorts offers nothing.
TEST(ComMappingTable, WithoutTheDriverTheListAndTheChoiceAreEmpty) {
  const PortQuery noDriver = [](int, PortValues*) { return PORT_NO_DRIVER; };
  ComMappingTable table;
  table.fill(noDriver);
  EXPECT_TRUE(table.rows().empty());
  EXPECT_TRUE(freeComPorts(noDriver).empty());
  // The first row added to an empty list is row 0.
  EXPECT_EQ(table.addMapping(5, {10, 0, 0, 1}, 1), 0);
}

// With lastInserted at 1, COM5 becomes row 2 and COM2 row 3, so rows follow insertion order, not
// COM number. Adding marks the entry changed but keeps the status the query gave.
TEST(ComMappingTable, AddedRowGoesAfterTheRowInsertedLast) {
  ComMappingTable table;
  table.fill(sampleQuery());
  EXPECT_EQ(table.addMapping(5, {192, 168, 1, 50}, 3), 2);
  EXPECT_EQ(table.addMapping(2, {192, 168, 1, 51}, 4), 3);
  EXPECT_EQ(comTexts(table), (Texts{"COM3", "COM7", "COM5", "COM2"}));
  EXPECT_EQ(table.lastInserted(), 3);
  EXPECT_EQ(table.rowTexts(2).address, "192.168.1.50");
  EXPECT_EQ(table.entry(5).changed, 1u);
  EXPECT_EQ(table.entry(5).status, PORT_FREE);
  // Not stored: the driver still sees COM5 free, and the dialog offers it again.
  const auto free = freeComPorts(sampleQuery());
  EXPECT_EQ(free.front(), 2);
  EXPECT_NE(std::find(free.begin(), free.end(), 5), free.end());
  // There are 1024 ports. Taking away COM1 (in use), COM3 (mapped) and COM7 (disabled) leaves
  // 1021, and COM5 counts among them. The list starts at 2 because COM1 is taken.
  EXPECT_EQ(free.size(), 1024u - 3u);
  // Added again, its one row shows the new values.
  EXPECT_EQ(table.addMapping(5, {192, 168, 1, 60}, 9), 2);
  EXPECT_EQ(table.rows().size(), 4u);
  EXPECT_EQ(table.rowTexts(2).address, "192.168.1.60");
}

// modifyStart gives the current address and port index only for a row filled as PORT_MAPPED. A
// disabled row, a row added in this run, and row -1 give nothing.
TEST(ComMappingTable, ModifyStartsFromTheEntryOnlyForAMappedPort) {
  ComMappingTable table;
  table.fill(sampleQuery());
  const auto mapped = table.modifyStart(0);
  ASSERT_TRUE(mapped);
  EXPECT_EQ(mapped->address, (Ipv4{192, 168, 1, 2}));
  EXPECT_EQ(mapped->portIndex, 1u);
  EXPECT_FALSE(table.modifyStart(1)) << "disabled";
  table.addMapping(5, {192, 168, 1, 50}, 3);
  EXPECT_FALSE(table.modifyStart(2)) << "added in this run";
  EXPECT_FALSE(table.modifyStart(-1)) << "no row";
}

// modifyMapping returns true, and sets changed, only when the address or the port index differs
// from the row's. Rows outside 0 to size-1 are refused. The disabled COM7 row can still be
// modified, although modifyStart refuses it.
TEST(ComMappingTable, ModifyStoresOnlyAChange) {
  ComMappingTable table;
  table.fill(sampleQuery());
  EXPECT_FALSE(table.modifyMapping(0, {192, 168, 1, 2}, 1));
  EXPECT_EQ(table.entry(3).changed, 0u) << "nothing differed";
  EXPECT_FALSE(table.modifyMapping(-1, {1, 2, 3, 4}, 1)) << "no row selected";
  EXPECT_FALSE(table.modifyMapping(2, {1, 2, 3, 4}, 1)) << "past the last row";

  EXPECT_TRUE(table.modifyMapping(0, {192, 168, 1, 2}, 8));
  EXPECT_EQ(table.entry(3).changed, 1u);
  EXPECT_EQ(table.rowTexts(0).portIndex, "8");
  EXPECT_EQ(table.entry(3).report, 11u) << "driver options stay as read";

  EXPECT_TRUE(table.modifyMapping(1, {10, 9, 8, 7}, 2));
  EXPECT_EQ(table.rowTexts(1).address, "10.9.8.7");
  EXPECT_EQ(table.rowTexts(1).portIndex, "2");
}

// An added row is already marked changed, so modifying it with the very same values still reports
// true.
TEST(ComMappingTable, AModifiedAddedPortIsChangedEvenWithTheSameValues) {
  ComMappingTable table;
  table.fill(sampleQuery());
  const int row = table.addMapping(5, {192, 168, 1, 50}, 3);
  EXPECT_TRUE(table.modifyMapping(row, {192, 168, 1, 50}, 3));
}

// The cases require the following. Leading white space and a sign are skipped, and digits are read
// up to the first non-digit. Text with no leading digits reads as 0. Only 0 to 256 is accepted. A
// negative nonzero value or a value too large to hold is refused, not wrapped.
TEST(MappingInput, PortIndexTextIsReadLikeADecimalNumber) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> accepted;
  } cases[] = {
      {"0", 0u},          {"256", 256u},       {"1", 1u},        {"300", std::nullopt},
      {"257", std::nullopt}, {"-1", std::nullopt}, {"-0", 0u},     {"+12", 12u},
      {"  42abc", 42u},   {"abc", 0u},         {"", 0u},          {"- 5", 0u},
      {"\t7", 7u},        {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(acceptedPortIndex(c.text), c.accepted) << '"' << c.text << '"';
}

// OK needs a nonempty port index text, whatever number it reads as, and a complete address other
// than 0.0.0.0.
TEST(MappingInput, OkNeedsAPortIndexTextAndAnAddress) {
  EXPECT_TRUE(mappingOkEnabled("1", Ipv4{192, 168, 1, 2}));
  EXPECT_TRUE(mappingOkEnabled("x", Ipv4{0, 0, 0, 1}));
  EXPECT_FALSE(mappingOkEnabled("", Ipv4{192, 168, 1, 2}));
  EXPECT_FALSE(mappingOkEnabled("1", Ipv4{0, 0, 0, 0}));
  EXPECT_FALSE(mappingOkEnabled("1", std::nullopt)) << "half-typed address";
}

TEST(MappingStore, WritesIpAndPortOfTheParametersKey) {
  MemoryRegistry registry;
  ComMappingTable table;
  table.fill(sampleQuery());
  table.addMapping(5, {192, 168, 1, 50}, 3);
  const StoreOutcome outcome = storeMapping(registry, table.entry(5));
  EXPECT_TRUE(outcome.stored);
  EXPECT_EQ(outcome.message, "COM5 -> 192.168.1.50, port index 3: stored in the driver's configuration.\n");
  test::FakeServiceManager driver;
  // With the admin device open, the query reads the registry rather than answering PORT_NO_DRIVER.
  driver.deviceOpen = true;
  PortValues values;
  EXPECT_EQ(QueryComPort(driver, registry, 5, &values), PORT_MAPPED);
  EXPECT_EQ(values.ip, 0x3201A8C0u);
  EXPECT_EQ(values.port, 3u);
}

TEST(MappingStore, ARefusalIsOneMessage) {
  MemoryRegistry registry;
  ComMappingEntry entry;
  entry.comNumber = 9;
  // Denied and failed writes give different messages, and neither leaves a COM9 key behind.
  registry.refuseWrites(WriteResult::kDenied);
  StoreOutcome outcome = storeMapping(registry, entry);
  EXPECT_FALSE(outcome.stored);
  EXPECT_EQ(outcome.message,
            "The mapping of COM9 was not stored: changing the driver's configuration needs administrator rights.");
  registry.refuseWrites(WriteResult::kFailed);
  outcome = storeMapping(registry, entry);
  EXPECT_FALSE(outcome.stored);
  EXPECT_EQ(outcome.message, "The mapping of COM9 was not stored: the driver's configuration cannot be written.");
  EXPECT_FALSE(registry.openKey("SYSTEM\\CurrentControlSet\\Services\\Z_NSER\\Parameters\\COM9"));
}

}  // namespace
}  // namespace tavrik::comports
