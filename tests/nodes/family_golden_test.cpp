// Every node family group against its golden blocks, through the one
// device-settings interface: the information and the named values as the
// pages show them, and what Apply would write back with nothing touched.
// Each field of a golden block holds a value of its own, so a decoder that
// reads one field from another's offset fails here.
#include <gtest/gtest.h>

#include <map>

#include "fake_node.h"
#include "nodes/brisa_dmx_page.h"
#include "nodes/node_device_settings.h"
#include "tests/nodes/brisa_golden.h"
#include "tests/nodes/gannet8_strip_golden.h"
#include "tests/nodes/gannet_golden.h"
#include "tests/nodes/kling_net_golden.h"
#include "tests/nodes/lyra_rill_golden.h"
#include "tests/nodes/pavo_golden.h"

namespace tavrik::test {
namespace {

// Loads each node family group's golden blocks into a FakeNode and opens them through
// NodeDeviceSettings, as the CLI and the window do. GoldenNode holds one group's type code and raw
// blocks; nodeHolding copies them into fixed-size fake blocks, and GoldenDevice wires node, device
// table and settings together and reads once at construction. The parameterised test then compares
// the information list, the named values and the untouched Apply preview against each GoldenCase.
// The hidden-list tests reach past the named values into the page models for selections that have
// no printable name. The preview test checks that a half-typed address is refused by the field's
// name.
struct GoldenNode {
  std::uint32_t typeCode;
  Bytes info, network;
  std::array<Bytes, 3> ports;  // port blocks 1 to 3; empty where the family reads none
};

// Each group's golden blocks on a node of the given family.
GoldenNode pavoNode(std::uint32_t typeCode) {
  // The same Pavo blocks serve three type codes, so the family picked by the type code alone
  // decides how these bytes are decoded; port block 3 is left empty.
  return {typeCode, golden::pavoInfoReply(), golden::pavoNetwork(), {golden::pavoPorts1(), golden::pavoPorts2(), {}}};
}
// Gannet-8 reads two port blocks; the strip variant below reuses these and adds its own third
// block.
GoldenNode gannet8Node() {
  return {0x80000008, golden::gannetInfoReply(), golden::gannetNetwork(),
          {golden::gannetPorts1(), golden::gannetPorts2(), {}}};
}
GoldenNode gannetStripNode() {
  return {0x80000009, golden::gannetStripInfoReply(), golden::gannetStripNetwork(),
          {golden::gannetPorts1(), golden::gannetPorts2(), golden::gannetStripBlock()}};
}
// Kling-Net's second port block is its pixel block, not a second set of port records.
GoldenNode klingNetNode() {
  return {0x90000031, golden::klingNetInfoReply(), golden::klingNetNetwork(),
          {golden::klingNetPorts1(), golden::klingNetBlock(), {}}};
}
// Lyra and Rill share the strip controller's information and network blocks and differ only in
// their port blocks.
GoldenNode lyraNode() {
  return {0xA0000001, golden::stripControllerInfoReply(), golden::stripControllerNetwork(),
          {golden::lyraPorts1(), golden::lyraPorts2(), {}}};
}
// Rill leaves port block 2 empty and carries its strip settings in port block 3.
GoldenNode rillNode() {
  return {0xA0000002, golden::stripControllerInfoReply(), golden::stripControllerNetwork(),
          {golden::rillPorts1(), {}, golden::rillStripBlock()}};
}
// The Brisa bar's DMX settings sit in port block 2, after its single universe record in block 1.
GoldenNode brisaNode() {
  return {0xFF000001, golden::brisaInfoReply(), golden::brisaNetwork(),
          {golden::brisaPorts1(), golden::brisaDmxBlock(), {}}};
}

using Values = std::vector<std::pair<std::string, std::string>>;

// One row of the table test: the blocks to load, what the information and value lists must show,
// and which spans Apply would rewrite with nothing set.
struct GoldenCase {
  const char* group;
  GoldenNode node;
  Values information;  // all of it; empty: another case of the same blocks checks it
  Values values;       // each as shown (the DMX pages another case checks in full are sampled)
  // What Apply would write untouched: the bytes the pages set themselves
  // (a name's tail and the spare bytes as zeros, a one-interface
  // controller's second interface, a strip output's fixed fields).
  std::map<std::string, std::vector<ByteSpan>> rebuilt;
};

// Lets gtest print a failing row by its group name instead of dumping the whole struct with its
// blocks.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.group; }

// Each golden vector is turned into the fixed-size block type the fake answers reads from,
// including the empty port entries of families that read fewer blocks.
FakeNode nodeHolding(const GoldenNode& g) {
  FakeNode node;
  node.info = golden::asBlock<infoblock::kSize>(g.info);
  node.network = golden::asBlock<netblock::kSize>(g.network);
  for (std::size_t i = 0; i < g.ports.size(); ++i) node.ports[i] = golden::asBlock<portblock::kSize>(g.ports[i]);
  return node;
}

// Opens the family on a fake node holding the golden blocks.
class GoldenDevice {
 public:
  // node_ and table_ are declared before settings_, so both exist before settings_ takes
  // references to them; reordering the members would hand settings_ unconstructed objects.
  explicit GoldenDevice(const GoldenNode& g)
      : node_(nodeHolding(g)),
        table_(tableWith(g.typeCode)),
        settings_(*findNodeFamily(g.typeCode), *table_.selected(), node_) {
    // gtest's fatal assertions cannot be used in a constructor, so a failed read is only recorded
    // and the test goes on to report whatever it then sees.
    const OperationReport read = settings_.read();
    EXPECT_FALSE(read.failed()) << read.summary();
  }
  NodeDeviceSettings& settings() { return settings_; }

 private:
  FakeNode node_;
  DeviceTable table_;
  NodeDeviceSettings settings_;
};

// Drops everything but name and value so lists can be compared with plain pair vectors, order
// included.
Values asPairs(const std::vector<NamedValue>& named) {
  Values out;
  for (const NamedValue& v : named) out.emplace_back(v.name, v.value);
  return out;
}

class FamilyGolden : public ::testing::TestWithParam<GoldenCase> {};

// Opens the golden device, checks information and sampled values, then previews Apply with nothing
// touched.
TEST_P(FamilyGolden, DecodesEveryFieldFromItsOwnOffsetAndRebuildsOnlyWhatThePagesSet) {
  const GoldenCase& c = GetParam();
  GoldenDevice device(c.node);
  DeviceSettings& settings = device.settings();
  // An empty information list means another case over the same blocks already checks it in full.
  if (!c.information.empty()) {
    EXPECT_EQ(asPairs(settings.information()), c.information);
  }
  // Collected into a map so only the listed names are checked; operator[] yields "" for a name the
  // pages lack, which then fails against the expected value.
  std::map<std::string, std::string> shown;
  for (const auto& [name, value] : asPairs(settings.values())) shown[name] = value;
  for (const auto& [name, value] : c.values) EXPECT_EQ(shown[name], value) << name;

  // Nothing has been set, so any refusal here would come from bytes the pages read but could not
  // rebuild.
  const ApplyPreview preview = settings.preview();
  EXPECT_EQ(preview.refusal, "");
  std::map<std::string, std::vector<ByteSpan>> rebuilt;
  // Keyed by block name; the map comparison below fails both on a missing block and on a block
  // written that the case does not expect.
  for (const BlockWrite& w : preview.writes) rebuilt[w.name] = w.changed;
  EXPECT_EQ(rebuilt, c.rebuilt);
}

// Test names come from each row's group string, so those strings must stay unique and free of
// characters gtest rejects in names.
INSTANTIATE_TEST_SUITE_P(
    Groups, FamilyGolden,
    ::testing::Values(
        GoldenCase{"PavoDmx8", pavoNode(0x90000008),
            {
             {"info.hardware_version", "HW2-revB-0123456"}, {"info.firmware_version", "V1.2.3"},
             {"info.module_name", "Pavo-DMX8"}, {"info.serial_number", "123456"},
             {"info.mac_a", "00-1A-2B-3C-4D-5E"}, {"info.mac_b", "AB-CD-EF-01-02-0F"},
            },
            {
             {"basic.device_name", "Truss-Left"}, {"basic.dmx_hold", "10 seconds"},
             {"basic.display_hold", "2 minutes"}, {"basic.ip_type", "Custom IP"},
             {"basic.nodeA.ip", "192.168.1.20"}, {"basic.nodeA.mask", "255.255.255.0"},
             {"basic.nodeA.gateway", "192.168.1.1"}, {"basic.nodeB.ip", "172.16.0.9"},
             {"basic.nodeB.mask", "255.255.255.128"}, {"basic.nodeB.gateway", "172.16.0.3"},
             {"nodeA.port1.mode", "Output"}, {"nodeA.port1.universe", "35"},
             {"nodeA.port1.merge", "LTP"}, {"nodeA.port1.frame_rate", "25"},
             {"nodeA.port1.unicast", "on"}, {"nodeA.port1.unicast_ip", "192.0.2.10"},
             {"nodeA.port2.mode", "Input"}, {"nodeA.port2.universe", "36"},
             {"nodeA.port2.merge", "Backup"}, {"nodeA.port2.frame_rate", "26"},
             {"nodeA.port2.unicast", "on"}, {"nodeA.port2.unicast_ip", "192.0.2.11"},
             {"nodeA.port3.mode", "Output"}, {"nodeA.port3.universe", "37"},
             {"nodeA.port3.merge", "HTP"}, {"nodeA.port3.frame_rate", "27"},
             {"nodeA.port3.unicast", "on"}, {"nodeA.port3.unicast_ip", "192.0.2.12"},
             {"nodeA.port4.mode", "Input"}, {"nodeA.port4.universe", "70"},
             {"nodeA.port4.merge", "LTP"}, {"nodeA.port4.frame_rate", "28"},
             {"nodeA.port4.unicast", "on"}, {"nodeA.port4.unicast_ip", "192.0.2.13"},
             {"nodeB.port5.mode", "Output"}, {"nodeB.port5.universe", "87"},
             {"nodeB.port5.merge", "Backup"}, {"nodeB.port5.frame_rate", "29"},
             {"nodeB.port5.unicast", "on"}, {"nodeB.port5.unicast_ip", "198.51.100.5"},
             {"nodeB.port6.mode", "Input"}, {"nodeB.port6.universe", "88"},
             {"nodeB.port6.merge", "HTP"}, {"nodeB.port6.frame_rate", "30"},
             {"nodeB.port6.unicast", "on"}, {"nodeB.port6.unicast_ip", "198.51.100.6"},
             {"nodeB.port7.mode", "Output"}, {"nodeB.port7.universe", "89"},
             {"nodeB.port7.merge", "LTP"}, {"nodeB.port7.frame_rate", "31"},
             {"nodeB.port7.unicast", "on"}, {"nodeB.port7.unicast_ip", "198.51.100.7"},
             {"nodeB.port8.mode", "Input"}, {"nodeB.port8.universe", "106"},
             {"nodeB.port8.merge", "Backup"}, {"nodeB.port8.frame_rate", "32"},
             {"nodeB.port8.unicast", "on"}, {"nodeB.port8.unicast_ip", "198.51.100.8"},
            },
            {{"network", {{11, 21}, {84, 4}}}}},
        GoldenCase{"PavoDmx1", pavoNode(0x90000001),
            {},
            {
             {"nodeA.port1.mode", "Input"}, {"nodeA.port1.universe", "36"},
             {"nodeA.port1.frame_rate", "26"}, {"nodeA.port1.unicast", "on"},
             {"nodeA.port1.unicast_ip", "192.0.2.11"},
            },
            {{"network", {{11, 21}, {84, 4}}}}},
        GoldenCase{"PavoRdmEm", pavoNode(0x90000021),
            {},
            {
             {"basic.ip_type", "Custom IP"}, {"universe.net", "17"},
             {"universe.sub_uni", "35"},
            },
            {{"network", {{11, 21}, {84, 4}}}}},
        GoldenCase{"Gannet8", gannet8Node(),
            {
             {"info.hardware_version", "GN-HW7"}, {"info.firmware_version", "G2.4.1"},
             {"info.module_name", "Gannet-8"}, {"info.serial_number", "33752069"},
             {"info.mac_a", "00-2B-3C-4D-5E-60"},
            },
            {
             {"basic.device_name", "Gannet-Rack"}, {"basic.dmx_hold", "off"},
             {"basic.display_hold", "30 seconds"}, {"basic.ip_type", "Custom IP"},
             {"basic.nodeA.ip", "192.168.4.30"}, {"basic.nodeA.mask", "255.255.255.0"},
             {"basic.nodeA.gateway", "192.168.4.1"}, {"basic.nodeB.ip", "172.17.0.31"},
             {"basic.nodeB.mask", "255.255.255.192"}, {"basic.nodeB.gateway", "172.17.0.3"},
             {"nodeA.port1.mode", "Output"}, {"nodeA.port1.protocol", "Art-Net"},
             {"nodeA.port1.rdm", "on"}, {"nodeA.port1.merge", "LTP"},
             {"nodeA.port1.frame_rate", "25"}, {"nodeA.port1.unicast", "off"},
             {"nodeA.port1.unicast_ip", "192.0.2.21"}, {"nodeA.port1.universe", "4661"},
             {"nodeA.port2.mode", "Input"}, {"nodeA.port2.protocol", "sACN"},
             {"nodeA.port2.rdm", "off"}, {"nodeA.port2.merge", "Backup"},
             {"nodeA.port2.frame_rate", "26"}, {"nodeA.port2.unicast", "on"},
             {"nodeA.port2.unicast_ip", "192.0.2.22"}, {"nodeA.port2.universe", "4678"},
             {"nodeA.port3.mode", "Output"}, {"nodeA.port3.protocol", "sACN"},
             {"nodeA.port3.rdm", "off"}, {"nodeA.port3.merge", "HTP"},
             {"nodeA.port3.frame_rate", "27"}, {"nodeA.port3.unicast", "on"},
             {"nodeA.port3.unicast_ip", "192.0.2.23"}, {"nodeA.port3.universe", "4951"},
             {"nodeA.port4.mode", "Input"}, {"nodeA.port4.protocol", "Art-Net"},
             {"nodeA.port4.rdm", "on"}, {"nodeA.port4.merge", "LTP"},
             {"nodeA.port4.frame_rate", "28"}, {"nodeA.port4.unicast", "on"},
             {"nodeA.port4.unicast_ip", "192.0.2.24"}, {"nodeA.port4.universe", "5224"},
             {"nodeB.port1.mode", "Output"}, {"nodeB.port1.protocol", "Art-Net"},
             {"nodeB.port1.rdm", "on"}, {"nodeB.port1.merge", "Backup"},
             {"nodeB.port1.frame_rate", "29"}, {"nodeB.port1.unicast", "off"},
             {"nodeB.port1.unicast_ip", "198.51.100.31"}, {"nodeB.port1.universe", "8516"},
             {"nodeB.port2.mode", "Input"}, {"nodeB.port2.protocol", "sACN"},
             {"nodeB.port2.rdm", "off"}, {"nodeB.port2.merge", "HTP"},
             {"nodeB.port2.frame_rate", "30"}, {"nodeB.port2.unicast", "on"},
             {"nodeB.port2.unicast_ip", "198.51.100.32"}, {"nodeB.port2.universe", "8533"},
             {"nodeB.port3.mode", "Output"}, {"nodeB.port3.protocol", "sACN"},
             {"nodeB.port3.rdm", "off"}, {"nodeB.port3.merge", "LTP"},
             {"nodeB.port3.frame_rate", "31"}, {"nodeB.port3.unicast", "on"},
             {"nodeB.port3.unicast_ip", "198.51.100.33"}, {"nodeB.port3.universe", "8806"},
             {"nodeB.port4.mode", "Input"}, {"nodeB.port4.protocol", "Art-Net"},
             {"nodeB.port4.rdm", "on"}, {"nodeB.port4.merge", "Backup"},
             {"nodeB.port4.frame_rate", "32"}, {"nodeB.port4.unicast", "on"},
             {"nodeB.port4.unicast_ip", "198.51.100.34"}, {"nodeB.port4.universe", "9079"},
            },
            {{"network", {{12, 20}, {84, 4}}}}},
        GoldenCase{"Gannet8Strip", gannetStripNode(),
            {
             {"info.hardware_version", "GS-HW2"}, {"info.firmware_version", "S3.0.2"},
             {"info.module_name", "Gannet8-Strip"}, {"info.serial_number", "50595078"},
             {"info.mac_a", "00-3C-4D-5E-6F-70"},
            },
            {
             {"basic.device_name", "Strip-Bay"}, {"basic.ip_type", "Custom IP"},
             {"basic.nodeA.ip", "192.168.6.40"}, {"basic.nodeA.mask", "255.255.255.0"},
             {"basic.nodeA.gateway", "192.168.6.1"}, {"strip.net", "69"},
             {"strip.sub_uni", "35"}, {"strip.ports", "6"},
             {"strip.unis_per_port", "3"}, {"nodeA.port1.universe", "4661"},
             {"nodeB.port4.universe", "9079"},
            },
            {{"network", {{10, 22}, {62, 2}, {65, 1}, {70, 6}, {79, 9}}}}},
        GoldenCase{"GannetEmKlingNet", klingNetNode(),
            {
             {"info.hardware_version", "EM-HW4"}, {"info.firmware_version", "K1.0.7"},
             {"info.module_name", "Gannet-EM"}, {"info.serial_number", "67438087"},
             {"info.mac_a", "00-4D-5E-6F-70-81"},
            },
            {
             {"basic.device_name", "Pixel-Wall"}, {"basic.dmx_hold", "5 minutes"},
             {"basic.display_hold", "2 minutes"}, {"basic.ip_type", "Custom IP"},
             {"basic.nodeA.ip", "192.168.8.50"}, {"basic.nodeA.mask", "255.255.255.0"},
             {"basic.nodeA.gateway", "192.168.8.1"}, {"dmx.port1.mode", "Input"},
             {"dmx.port1.protocol", "Kling-Net"}, {"dmx.port1.rdm", "on"},
             {"dmx.port1.merge", "Backup"}, {"dmx.port1.frame_rate", "33"},
             {"dmx.port1.unicast", "on"}, {"dmx.port1.unicast_ip", "203.0.113.9"},
             {"dmx.port1.universe", "2749"}, {"klingnet.pixel_width", "320"},
             {"klingnet.pixel_height", "536"}, {"klingnet.pixel_colors", "RGBW"},
            },
            {{"network", {{11, 21}, {84, 4}}}}},
        GoldenCase{"Lyra", lyraNode(),
            {
             {"info.hardware_version", "LR-HW1"}, {"info.firmware_version", "L0.9.4"},
             {"info.module_name", "LED-STRIP-LYRA"}, {"info.serial_number", "84281096"},
             {"info.mac_a", "00-5E-6F-70-81-92"},
            },
            {
             {"basic.device_name", "Bar-Ceiling"}, {"basic.ip_type", "DHCP"},
             {"basic.nodeA.ip", "10.100.110.121"}, {"basic.nodeA.mask", "255.255.0.0"},
             {"basic.nodeA.gateway", "10.100.110.1"}, {"strip.net", "72"},
             {"strip.sub_uni", "18"}, {"strip.ports", "2"},
             {"strip.unis_per_port", "4"},
            },
            {{"network", {{12, 20}, {60, 5}, {68, 6}, {75, 7}, {83, 5}}},
             {"ports1", {{0, 1}, {3, 2}, {7, 2}, {11, 1}, {48, 2}}}}},
        GoldenCase{"Rill", rillNode(),
            {},
            {
             {"strip.net", "5"}, {"strip.sub_uni", "16"},
             {"strip.ports", "3"}, {"strip.unis_per_port", "2"},
             {"dmx.port1.mode", "Output"}, {"dmx.port1.protocol", "sACN"},
             {"dmx.port1.rdm", "off"}, {"dmx.port1.merge", "LTP"},
             {"dmx.port1.frame_rate", "34"}, {"dmx.port1.unicast", "on"},
             {"dmx.port1.unicast_ip", "203.0.113.19"}, {"dmx.port1.universe", "802"},
            },
            {{"network", {{12, 20}, {60, 5}, {68, 6}, {75, 7}, {83, 5}}}}},
        GoldenCase{"BrisaHub", brisaNode(),
            {
             {"info.hardware_version", "BH-HW3"}, {"info.firmware_version", "B5.1.0"},
             {"info.module_name", "BrisaHub"}, {"info.serial_number", "101124105"},
             {"info.mac_a", "00-6F-70-81-92-A3"},
            },
            {
             {"basic.device_name", "Bar-Stage"}, {"basic.rdm", "On"},
             {"basic.ip_type", "Custom IP"}, {"basic.nodeA.ip", "192.168.12.70"},
             {"basic.nodeA.mask", "255.255.255.0"}, {"basic.nodeA.gateway", "192.168.12.1"},
             {"universe.net", "2"}, {"universe.universe", "21"},
             {"dmx.address", "513"}, {"dmx.channel_mode", "Mode 8"},
            },
            {{"network", {{10, 22}, {84, 4}}}, {"ports1", {{0, 1}, {48, 2}}}}}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.group); });

// Hidden lists have no name to print; their values still come from their own bytes.
TEST(FamilyGoldenHidden, HoldAndRdmListsOfTheRdmAndStripPagesReadTheirOwnBytes) {
  // dmxHold, displayHold and rdm are the page models' list indexes; rdm is -1 where the page has
  // no RDM list.
  struct Case {
    const char* group;
    GoldenNode node;
    int dmxHold, displayHold, rdm;
  };
  // Two of these groups differ in how their hold lists map, which would show if one page read the
  // other's bytes.
  const Case cases[] = {
         {"Pavo-RDM-EM", pavoNode(0x90000021), 5, 4, 1},
         {"Lyra", lyraNode(), 3, 4, 1},
         {"Gannet8-Strip", gannetStripNode(), 4, 2, -1},  // no RDM list: byte 34 is carried
  };
  // SCOPED_TRACE tags every failure in this pass with the group, since the cases share one test
  // body.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    GoldenDevice device(c.node);
    // Hidden lists have no setting name, so they are read from the basic page model directly
    // rather than through values().
    const BasicPageModel& page = device.settings().model().basicPage();
    EXPECT_EQ(page.dmxHold(), c.dmxHold);
    EXPECT_EQ(page.displayHold(), c.displayHold);
    EXPECT_EQ(page.rdm(), c.rdm);
  }
}

// Checks the Brisa bar's list selections and its universe record, which the named values only
// partly expose.
TEST(FamilyGoldenHidden, BrisaRunModeProgramSpeedSoundAndUniverseRecord) {
  GoldenDevice device(brisaNode());
  NodeOptionsModel& model = device.settings().model();
  // Tab 1 holds the bar's DMX page; its selections are list indexes, as channel mode 7 pairs with
  // the "Mode 8" the named values show.
  const auto& bar = model.tabPage<BrisaDmxPageModel>(1);
  EXPECT_EQ(bar.selection(BrisaList::ChannelMode), 7);
  EXPECT_EQ(bar.selection(BrisaList::RunMode), 2);
  EXPECT_EQ(bar.selection(BrisaList::Program), 29);
  EXPECT_EQ(bar.selection(BrisaList::Speed), 8);
  EXPECT_EQ(bar.selection(BrisaList::Sound), 3);
  // Program is enabled by the Auto run mode read from the golden bytes, while sound stays
  // disabled.
  EXPECT_TRUE(bar.programEnabled()) << "Auto mode";
  EXPECT_FALSE(bar.soundEnabled());

  // The bar's one universe record is the first port of the first port page.
  const PortControls& universe = model.portPage(0).port(0);
  EXPECT_EQ(universe.mode, 0);
  EXPECT_EQ(universe.frameRate.text, "29");
  EXPECT_EQ(universe.merge, 3);
  EXPECT_TRUE(universe.unicast);
  // The unicast address is decoded from the same universe record as the mode, frame rate and merge
  // above.
  EXPECT_EQ(universe.unicastIp, (Ipv4{203, 0, 113, 7}));
  EXPECT_EQ(universe.title, "UNIVERSE = 534 ( 02-1-5 )");
}

// The one-port Pavo page shows the same mode, universe and frame rate that the eight-port page
// shows for port 2, so it decodes record slot 1, not slot 0.
TEST(FamilyGoldenHidden, PavoOnePortPageReadsSlotOneAndKeepsItsMerge) {
  GoldenDevice device(pavoNode(0x90000001));
  const PortControls& port = device.settings().model().portPage(0).port(0);
  // Merge 3 matches the Backup the eight-port page lists for nodeA.port2, although this page
  // offers no merge name.
  EXPECT_EQ(port.merge, 3) << "slot 1's merge byte, hidden";
  // 36 splits as Sub-Net 2 and Universe 4, since 2 * 16 + 4 = 36.
  EXPECT_EQ(port.title, "DMX 1 UNIVERSE = 36 ( 2-4 )");
}

// The preview and the site file's restore go through the same build as
// Apply, so a half-typed address stops them too, by the field's name.
TEST(FamilyGoldenPreview, HalfTypedAddressIsRefusedByName) {
  // The one Pavo type code of the three whose network rebuild the table test covers untouched.
  GoldenDevice device(pavoNode(0x90000008));
  // A trailing dot leaves the NodeA address unfinished, which the network block build cannot
  // encode.
  device.settings().model().basicPage().typeAddress(NodeId::A, AddressField::Address, "192.168.1.");
  // The refusal stops the whole preview: no block goes into writes, not even those the address
  // does not touch.
  const ApplyPreview preview = device.settings().preview();
  EXPECT_TRUE(preview.writes.empty());
  EXPECT_EQ(preview.refusedBlock, "network");
  // Searching for the field's label and quoted text keeps the check independent of the rest of the
  // wording, which is printed on failure.
  EXPECT_NE(preview.refusal.find("NodeA Local IP: \"192.168.1.\""), std::string::npos) << preview.refusal;
}

}  // namespace
}  // namespace tavrik::test
