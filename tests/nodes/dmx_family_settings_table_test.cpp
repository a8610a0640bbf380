// `setting=value` through the one device-settings interface, as the CLI and
// the window set it, then Apply against a fake node: which blocks go out and
// exactly which bytes change, or the refusal (naming the field and its range)
// with nothing sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "fake_node.h"
#include "nodes/node_device_settings.h"
#include "nodes/node_family.h"
#include "nodes/node_options_model.h"
#include "nodes/page_values.h"

namespace tavrik::test {
namespace {

// Offsets that changed and their new values, check words left out.
using Changes = std::map<std::size_t, std::uint8_t>;

Changes changesBetween(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                       std::size_t checkWord) {
  Changes changes;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i == checkWord || i == checkWord + 1) continue;
    if (before[i] != after[i]) changes[i] = after[i];
  }
  return changes;
}

// A node of any of these families, every block as the model rebuilds it.
FakeNode quietNode() {
  FakeNode node;
  node.network[netblock::kIpType] = 3;  // Custom IP
  const Bytes statics{10, 0, 0, 5, 255, 0, 0, 0, 10, 0, 0, 1};
  std::copy(statics.begin(), statics.end(), node.network.begin() + netblock::kNodeAStatic);
  sealNetworkBlock(node.network);
  for (auto& block : node.ports) {
    for (std::size_t slot = 0; slot < portblock::kSlots; ++slot) {
      // Output, universe 6, 35 fps, merge OFF, Art-Net, RDM on, no unicast
      const Bytes record{1, 0, 5, 35, 0, 0, 1, 0, 0, 0, 0, 0};
      std::copy(record.begin(), record.end(), portRecord(block, slot).begin());
    }
    block[25] = 8;  // a strip layout offers ports "1" to "8" (slot 2's Net elsewhere)
    sealPortBlock(block);
  }
  return node;
}

struct Row {
  const char* family;
  std::uint32_t typeCode;
  std::vector<std::string> settings;  // set in this order
  std::string refusal;                // "" when taken
  std::map<int, Changes> writes;      // opcode -> bytes changed
};

// The block a write opcode carries, as the settings name it.
std::string blockWrittenBy(int op) {
  if (op == OP_WRITE_NETWORK) return "network";
  return "ports" + std::to_string(op - OP_WRITE_PORTS1 + 1);
}

// Sets each NAME=VALUE; the first refusal, or nullopt.
std::optional<std::string> setAll(DeviceSettings& settings, const std::vector<std::string>& assignments) {
  for (const std::string& a : assignments) {
    const auto eq = a.find('=');
    if (auto refusal = settings.set(a.substr(0, eq), a.substr(eq + 1))) return refusal;
  }
  return std::nullopt;
}

class SettingsTable : public ::testing::TestWithParam<Row> {};

TEST_P(SettingsTable, SetThenApplyChangesExactlyTheseBytes) {
  const Row& row = GetParam();
  FakeNode node = quietNode();
  const DeviceTable table = tableWith(row.typeCode);
  NodeDeviceSettings settings(*findNodeFamily(row.typeCode), *table.selected(), node);
  ASSERT_FALSE(settings.read().failed());
  settings.apply();  // settles what the families set on their own
  const auto before = settings.blocks();
  node.requests.clear();

  const auto refusal = setAll(settings, row.settings);
  const OperationReport report = settings.apply();
  if (!row.refusal.empty()) {
    EXPECT_EQ(refusal.value_or(""), row.refusal);
    EXPECT_TRUE(node.requests.empty());
    return;
  }
  ASSERT_EQ(refusal, std::nullopt);
  EXPECT_FALSE(report.failed()) << report.summary();
  std::map<int, Changes> written;
  for (const auto& request : node.requests) {
    const int op = request[0];
    if (op == OP_APPLY) continue;
    const Bytes body = node.lastBody(static_cast<Opcode>(op));
    const Bytes& read = before.at(blockWrittenBy(op));
    const std::size_t checkWord = op == OP_WRITE_NETWORK ? netblock::kCheckWord : portblock::kCheckWord;
    written[op] = changesBetween(read, std::span(body).first(read.size()), checkWord);
  }
  EXPECT_EQ(written, row.writes);
  EXPECT_EQ(node.opcodes().back(), OP_APPLY);
}

INSTANTIATE_TEST_SUITE_P(
    Families, SettingsTable,
    ::testing::Values(
        // Numbers that do not fit their field are refused by name, never cut.
        Row{"KlingNet", 0x90000031, {"klingnet.pixel_width=70000"},
            "klingnet.pixel_width=\"70000\" refused: Pixel width: 70000 is not between 0 and 65535", {}},
        Row{"KlingNetWidth", 0x90000031, {"klingnet.pixel_width=640"}, "", {{OP_WRITE_PORTS2, {{0, 0x80}, {1, 0x02}}}}},
        Row{"KlingNetHeight", 0x90000031, {"klingnet.pixel_height=65535"}, "",
            {{OP_WRITE_PORTS2, {{2, 0xFF}, {3, 0xFF}}}}},
        Row{"StripSubUni", 0x80000009, {"strip.sub_uni=300"},
            "strip.sub_uni=\"300\" refused: Sub-Uni: 300 is not between 0 and 255", {}},
        Row{"StripNet", 0x80000009, {"strip.net=127"}, "", {{OP_WRITE_PORTS3, {{3, 0x7F}}}}},
        Row{"RillNet", 0xA0000002, {"strip.net=200"}, "strip.net=\"200\" refused: Net: 200 is not between 0 and 127",
            {}},
        Row{"RillSubUni", 0xA0000002, {"strip.sub_uni=255"}, "", {{OP_WRITE_PORTS3, {{2, 0xFF}}}}},
        Row{"LyraNet", 0xA0000001, {"strip.net=200"}, "strip.net=\"200\" refused: Net: 200 is not between 0 and 127",
            {}},
        Row{"LyraNetInSlotZero", 0xA0000001, {"strip.net=100"}, "", {{OP_WRITE_PORTS1, {{1, 100}}}}},
        Row{"BrisaAddress", 0xFF000001, {"dmx.address=70000"},
            "dmx.address=\"70000\" refused: DMX Address: 70000 is not between 0 and 65535", {}},
        Row{"BrisaAddressTaken", 0xFF000001, {"dmx.address=770"}, "", {{OP_WRITE_PORTS2, {{0, 0x02}, {1, 0x03}}}}},
        // The LED bar's Net is its record's whole byte.
        Row{"BrisaNet", 0xFF000001, {"universe.net=200"}, "", {{OP_WRITE_PORTS1, {{1, 200}}}}},
        Row{"BrisaNetByte", 0xFF000001, {"universe.net=256"},
            "universe.net=\"256\" refused: Net: 256 is not between 0 and 255", {}},
        Row{"GannetUniverse", 0x80000002, {"nodeA.port1.universe=64000"},
            "nodeA.port1.universe=\"64000\" refused: DMX 1 Universe: 64000 is not between 1 and 63999", {}},
        Row{"GannetFrameRate", 0x80000004, {"nodeA.port2.frame_rate=41"},
            "nodeA.port2.frame_rate=\"41\" refused: DMX 2 Frame Rate: 41 is not between 0 and 40", {}},
        Row{"GannetDirection", 0x80000002, {"nodeA.port2.mode=Input"}, "", {{OP_WRITE_PORTS1, {{12, 0}}}}},
        // Port-Address high byte first; the other port of that direction
        // takes the Net and Sub-Net and keeps its Universe digit.
        Row{"GannetNetAndSubNetFollow", 0x80000002, {"nodeA.port1.universe=4131"}, "",
            {{OP_WRITE_PORTS1, {{1, 0x10}, {2, 0x22}, {13, 0x10}, {14, 0x25}}}}},
        Row{"Gannet2Merge", 0x80000002, {"nodeA.port1.merge=LTP"}, "", {{OP_WRITE_PORTS1, {{4, 2}}}}},
        Row{"Gannet4Merge", 0x80000004, {"nodeA.port4.merge=Backup"}, "", {{OP_WRITE_PORTS1, {{40, 3}}}}},
        Row{"Gannet8NodeBMerge", 0x80000008, {"nodeB.port2.merge=LTP"}, "", {{OP_WRITE_PORTS2, {{16, 2}}}}},
        Row{"KlingNetHeightLowByteFirst", 0x90000031, {"klingnet.pixel_height=513"}, "",
            {{OP_WRITE_PORTS2, {{2, 0x01}, {3, 0x02}}}}},
        Row{"StripUnisPerPort", 0x80000009, {"strip.unis_per_port=4"}, "", {{OP_WRITE_PORTS3, {{4, 3}}}}},
        Row{"StripNetSevenBits", 0x80000009, {"strip.net=128"},
            "strip.net=\"128\" refused: Net: 128 is not between 0 and 127", {}},
        Row{"StripNetBeyond", 0x80000009, {"strip.net=200"},
            "strip.net=\"200\" refused: Net: 200 is not between 0 and 127", {}},
        Row{"StripSubUniNoNumber", 0x80000009, {"strip.sub_uni=x"},
            "strip.sub_uni=\"x\" refused: Sub-Uni: \"x\" is not a whole number", {}},
        Row{"LyraPorts", 0xA0000001, {"strip.ports=4"}, "", {{OP_WRITE_PORTS2, {{26, 4}}}}},
        Row{"RillNetTaken", 0xA0000002, {"strip.net=9"}, "", {{OP_WRITE_PORTS3, {{3, 9}}}}},
        Row{"BrisaAddressLowByteFirst", 0xFF000001, {"dmx.address=1000"}, "",
            {{OP_WRITE_PORTS2, {{0, 0xE8}, {1, 0x03}}}}},
        Row{"BrisaAddressSmall", 0xFF000001, {"dmx.address=17"}, "", {{OP_WRITE_PORTS2, {{0, 17}}}}},
        Row{"BrisaAddressNoNumber", 0xFF000001, {"dmx.address=abc"},
            "dmx.address=\"abc\" refused: DMX Address: \"abc\" is not a whole number", {}},
        Row{"BrisaAddressTrailingText", 0xFF000001, {"dmx.address=1000abc"},
            "dmx.address=\"1000abc\" refused: DMX Address: \"1000abc\" is not a whole number", {}},
        Row{"BrisaChannelMode", 0xFF000001, {"dmx.channel_mode=Mode 6"}, "", {{OP_WRITE_PORTS2, {{4, 5}}}}},
        // The four outputs of a page share one Sub-Net: the last universe
        // set moves the first one back to Sub-Net 0, so 17 goes out as 1.
        Row{"PavoSubNetFollowsTheLastPortSet", 0x90000008, {"nodeA.port1.universe=17", "nodeA.port3.universe=9"}, "",
            {{OP_WRITE_PORTS1, {{2, 0x01}, {26, 0x09}}}}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.family); });

// What the families set on purpose goes out at the first Apply, even with
// nothing touched, and only once.
TEST(SettingsTable, StripBlockNetGoesBackWithBit7Cleared) {
  FakeNode node = quietNode();
  node.ports[2][3] = 0x81;
  sealPortBlock(node.ports[2]);
  const DeviceTable table = tableWith(0x80000009);
  NodeOptionsModel model(*findNodeFamily(0x80000009), node, *table.selected());
  ASSERT_FALSE(model.open().failed());
  model.ApplyChanges();
  const Bytes body = node.lastBody(OP_WRITE_PORTS3);
  ASSERT_GE(body.size(), portblock::kSize);
  EXPECT_EQ(changesBetween(node.ports[2], std::span(body).first(portblock::kSize), portblock::kCheckWord),
            (Changes{{3, 0x01}}));
  node.requests.clear();
  model.ApplyChanges();
  EXPECT_TRUE(node.requests.empty());
}

TEST(SettingsTable, OneInterfaceControllersSendTheSecondInterfaceAsZeros) {
  for (const std::uint32_t typeCode : {0xA0000001u, 0xA0000002u}) {
    FakeNode node = quietNode();
    for (std::size_t i = netblock::kNodeBCurrent; i < netblock::kCheckWord; ++i) node.network[i] = 0x5A;
    sealNetworkBlock(node.network);
    const DeviceTable table = tableWith(typeCode);
    NodeOptionsModel model(*findNodeFamily(typeCode), node, *table.selected());
    ASSERT_FALSE(model.open().failed());
    model.ApplyChanges();
    Changes zeros;
    for (std::size_t i = netblock::kNodeBCurrent; i < netblock::kCheckWord; ++i) zeros[i] = 0;
    const Bytes body = node.lastBody(OP_WRITE_NETWORK);
    ASSERT_GE(body.size(), netblock::kSize) << std::hex << typeCode;
    EXPECT_EQ(changesBetween(node.network, std::span(body).first(netblock::kSize), netblock::kCheckWord), zeros);
    node.requests.clear();
    model.ApplyChanges();
    EXPECT_TRUE(node.requests.empty()) << std::hex << typeCode;
  }
}

// A value the device holds outside its field's range stops Apply; the
// refusal names the setting as `set` takes it, on every kind of page.
TEST(SettingsTable, HeldValuesOutsideTheirRangesAreNamedAsSetTakesThem) {
  struct Case {
    std::uint32_t typeCode;
    int block;  // 0-based
    std::size_t offset;
    std::uint8_t held;
    std::string name, problem;
  };
  const Case cases[] = {
      {0xA0000001, 0, 1, 200, "strip.net", "200 is not between 0 and 127"},
      {0x80000002, 0, 12 + 3, 44, "nodeA.port2.frame_rate", "44 is not between 0 and 40"},
  };
  for (const Case& c : cases) {
    FakeNode node = quietNode();
    node.ports[c.block][c.offset] = c.held;
    sealPortBlock(node.ports[c.block]);
    const DeviceTable table = tableWith(c.typeCode);
    NodeOptionsModel model(*findNodeFamily(c.typeCode), node, *table.selected());
    ASSERT_FALSE(model.open().failed());
    const OperationReport report = model.ApplyChanges();
    const auto invalid = std::find_if(report.outcomes.begin(), report.outcomes.end(),
                                      [](const BlockOutcome& o) { return o.outcome == Outcome::Invalid; });
    ASSERT_NE(invalid, report.outcomes.end()) << std::hex << c.typeCode;
    EXPECT_EQ(settingNameOf(model, invalid->page - 1, *invalid->issue), c.name);
    EXPECT_EQ(invalid->issue->problem, c.problem);
    const auto ops = node.opcodes();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), OP_APPLY), 0) << "nothing is sent";
  }
}

// A `set` that makes the page rule move other ports onto one universe gets
// the warning the window shows, from the model.
TEST(SettingsTable, SetThatMakesPortsShareAUniverseIsWarnedAbout) {
  FakeNode node = quietNode();
  for (std::size_t slot = 0; slot < portblock::kSlots; ++slot) {
    portRecord(node.ports[0], slot)[2] = static_cast<std::uint8_t>(slot);  // universes 1 to 4
    portRecord(node.ports[1], slot)[1] = 0x10;                             // NodeB far away
    portRecord(node.ports[1], slot)[2] = static_cast<std::uint8_t>(slot);
  }
  sealPortBlock(node.ports[0]);
  sealPortBlock(node.ports[1]);
  const DeviceTable table = tableWith(0x80000008);
  NodeOptionsModel model(*findNodeFamily(0x80000008), node, *table.selected());
  ASSERT_FALSE(model.open().failed());
  EXPECT_EQ(model.sharedUniverseWarning(), "");
  const std::vector<std::string> set{"nodeA.port1.universe=100"};
  ASSERT_EQ(setPageValues(model, set), std::nullopt);
  EXPECT_EQ(getPageValue(model, "nodeA.port4.universe"), "100");
  EXPECT_EQ(model.sharedUniverseWarning(), "DMX 1 and DMX 4 both output universe 100 ( 00-6-3 )");
}

}  // namespace
}  // namespace tavrik::test
