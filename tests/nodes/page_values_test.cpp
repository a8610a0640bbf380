// Named page values: names per family, set/get through the page handlers, refusals.
#include <gtest/gtest.h>

#include "fake_node.h"
#include "nodes/page_values.h"

namespace tavrik::test {
namespace {

// modelFor builds a model without calling open(), so values show page defaults until a test opens
// it.
class PageValues : public ::testing::Test {
 protected:
  NodeOptionsModel& modelFor(std::uint32_t typeCode) {
    table = tableWith(typeCode);
    model = std::make_unique<NodeOptionsModel>(*findNodeFamily(typeCode), node, *table.selected());
    return *model;
  }

  // Keeps listPageValues' order, which the first test compares exactly.
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& v : listPageValues(*model)) n.push_back(v.name);
    return n;
  }

  FakeNode node;
  DeviceTable table;
  std::unique_ptr<NodeOptionsModel> model;
};

// Only the controls a family shows have names. The 0x90000021 family lists seven, none for holds
// or RDM. The one-port family has a frame rate but no merge and no NodeB address. The eight-port
// family has NodeB entries but no nodeA.port5, since ports 5 to 8 sit on NodeB.
TEST_F(PageValues, OnlyVisibleControlsAreNamed) {
  modelFor(0x90000021);  // RDM single universe: holds and RDM hidden
  EXPECT_EQ(names(), (std::vector<std::string>{"basic.device_name", "basic.ip_type", "basic.nodeA.ip",
                                               "basic.nodeA.mask", "basic.nodeA.gateway", "universe.net",
                                               "universe.sub_uni"}));
  modelFor(0x90000001);  // one port: no merge
  const auto n = names();
  EXPECT_NE(std::find(n.begin(), n.end(), "nodeA.port1.frame_rate"), n.end());
  EXPECT_EQ(std::find(n.begin(), n.end(), "nodeA.port1.merge"), n.end());
  EXPECT_EQ(std::find(n.begin(), n.end(), "basic.nodeB.ip"), n.end());
  modelFor(0x90000008);
  EXPECT_TRUE(getPageValue(*model, "basic.nodeB.gateway"));
  EXPECT_TRUE(getPageValue(*model, "nodeB.port8.unicast_ip"));
  EXPECT_FALSE(getPageValue(*model, "nodeA.port5.mode"));
}

// setPageValues returns nullopt when it takes every assignment. Each one runs through the handler
// a widget edit would, so side effects follow. Universe 49 (0x31) on port 1 sets Sub-Net 3 on the
// other Output ports: port 4's default 0 becomes 0x30, or 48, and the title shows 3-1. No edit
// reaches the node.
TEST_F(PageValues, SettingRunsTheWidgetHandlers) {
  NodeOptionsModel& m = modelFor(0x90000008);
  const std::vector<std::string> edits{
      "basic.ip_type=Custom IP", "basic.nodeB.ip=172.16.0.9", "basic.dmx_hold=off",
      "nodeA.port1.universe=49", "nodeA.port2.mode=Input", "nodeA.port2.unicast=on",
      "nodeA.port2.unicast_ip=192.168.1.100", "nodeA.port3.merge=HTP", "nodeB.port5.frame_rate=25"};
  EXPECT_EQ(setPageValues(m, edits), std::nullopt);
  EXPECT_EQ(getPageValue(m, "basic.ip_type"), "Custom IP");
  EXPECT_EQ(getPageValue(m, "basic.nodeB.ip"), "172.16.0.9");
  EXPECT_EQ(getPageValue(m, "basic.dmx_hold"), "off");
  EXPECT_EQ(getPageValue(m, "nodeA.port4.universe"), "48") << "SyncSubNet moved the other Output ports";
  EXPECT_EQ(getPageValue(m, "nodeA.port2.unicast_ip"), "192.168.1.100");
  EXPECT_EQ(getPageValue(m, "nodeA.port3.merge"), "HTP");
  EXPECT_EQ(getPageValue(m, "nodeB.port5.frame_rate"), "25");
  EXPECT_EQ(m.portPage(0).port(0).title, "DMX 1 UNIVERSE = 49 ( 3-1 )");
  EXPECT_TRUE(node.requests.empty());
}

// assignment is one NAME=VALUE string, and message is the exact text setPageValues must return.
struct RefusalCase {
  std::string assignment;
  std::string message;
};

class Refusals : public PageValues, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal leaves every listed value as it was. The check walks by index and relies on the list's
// order and length staying the same.
TEST_P(Refusals, NameTheSettingAndChangeNothing) {
  NodeOptionsModel& m = modelFor(0x90000004);
  const auto before = listPageValues(m);
  const std::vector<std::string> edits{GetParam().assignment};
  EXPECT_EQ(setPageValues(m, edits), GetParam().message);
  const auto after = listPageValues(m);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].value, before[i].value) << after[i].name;
}

// A byte outside its list shows its number, not an empty value; before
// anything is read there is no byte to show.
TEST_F(PageValues, ListValuesOutsideTheirListsShowTheirNumber) {
  // A byte changed before open() stays invisible until open() runs. After it, a byte outside its
  // list shows as its number followed by "(not in list)", while a zero mode byte shows its entry,
  // Input.
  NodeOptionsModel& m = modelFor(0x90000008);
  node.network[netblock::kDmxHold] = 200;
  EXPECT_EQ(getPageValue(m, "basic.dmx_hold"), "") << "nothing read yet";
  portRecord(node.ports[0], 0)[portrec::kMode] = 7;
  portRecord(node.ports[0], 1)[portrec::kMerge] = 9;
  ASSERT_FALSE(m.open().failed());
  EXPECT_EQ(getPageValue(m, "nodeA.port1.mode"), "7 (not in list)");
  EXPECT_EQ(getPageValue(m, "nodeA.port2.merge"), "9 (not in list)");
  EXPECT_EQ(getPageValue(m, "basic.dmx_hold"), "200 (not in list)");
  EXPECT_EQ(getPageValue(m, "nodeA.port3.mode"), "Input");
}

// Unknown names give the dialog class. Range, list and length failures quote the value given.
// Settings that another control disables name that control. A missing '=' has a message of its
// own. The 32-character name is one more than the 31 the field holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        RefusalCase{"nodeB.port5.mode=Input", "unknown setting \"nodeB.port5.mode\" for CPavo4OptionsDlg"},
        RefusalCase{"nodeA.port1.universe=256",
                    "nodeA.port1.universe=\"256\" refused: DMX 1 Universe: 256 is not between 0 and 255"},
        RefusalCase{"nodeA.port1.frame_rate=41",
                    "nodeA.port1.frame_rate=\"41\" refused: DMX 1 Frame Rate: 41 is not between 0 and 40"},
        RefusalCase{"basic.ip_type=Static",
                    "basic.ip_type=\"Static\" refused: must be one of auto_2 (2.x.x.x(Auto)), auto_10 (10.x.x.x(Auto)), "
                    "dhcp, custom (Custom IP)"},
        RefusalCase{"basic.nodeA.ip=1.2.3.4",
                    "basic.nodeA.ip cannot be set now: the IP type is not \"Custom IP\""},
        RefusalCase{"nodeA.port1.unicast=on",
                    "nodeA.port1.unicast cannot be set now: the port's mode is not \"Input\""},
        RefusalCase{"basic.device_name=" + std::string(32, 'x'),
                    "basic.device_name=\"" + std::string(32, 'x') + "\" refused: holds at most 31 characters (32 given)"},
        RefusalCase{"basic.device_name", "\"basic.device_name\" is not NAME=VALUE"}));

}  // namespace
}  // namespace tavrik::test
