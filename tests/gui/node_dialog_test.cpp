// The node option dialog wired to its model: tabs, enabled states, edits
// that reach the device, and how failures and warnings are shown. The page
// rules themselves are tested on the models in tests/nodes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "nodes/fake_node.h"
#include "nodes/node_family.h"
#include "nodes/ui/node_options_dlg.h"
#include "shell/family_dialogs.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tavrik {
namespace {

constexpr std::uint32_t kEightPort = 0x90000008;
constexpr std::uint32_t kTwoPort = 0x90000002;

sim::DeviceIdentity identity(std::uint32_t typeCode, std::uint8_t macLast, std::array<std::uint8_t, 4> ip) {
  sim::DeviceIdentity id;
  id.typeCode = typeCode;
  const std::uint8_t mac[6] = {0x00, 0x0A, 0xFF, 0x10, 0x20, macLast};
  std::memcpy(id.mac, mac, 6);
  std::memcpy(id.ip, ip.data(), 4);
  id.name = "node";
  return id;
}

// Device 0: eight ports on a custom address; device 1: two ports on an
// automatic 2.x.x.x address.
sim::Fleet twoNodes() {
  sim::Fleet fleet;
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(kEightPort, 0x01, {192, 168, 1, 20})));
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(kTwoPort, 0x02, {2, 0, 0, 7})));
  return fleet;
}

QPushButton* button(QWidget& dialog, const QString& text) {
  for (auto* b : dialog.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

template <typename W>
W* control(QWidget& dialog, int tab, const char* name) {
  return dialog.findChild<QTabWidget*>()->widget(tab)->findChild<W*>(name);
}

QString status(QWidget& dialog) { return dialog.findChild<QLabel*>("status")->text(); }

// Replaces a line edit's text as typing would.
void retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

class NodeDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override {
    std::string error;
    simulator = sim::startOnLoopback(twoNodes(), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings,
                                               settings.interfaces);
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) table.append(simulator->record(i));
  }

  // Opens device i of the fleet in a shown dialog.
  CNodeOptionsDlg& open(int device, Transport* through = nullptr) {
    table.setSelectedIndex(device);
    const NodeFamily* family = findNodeFamily(table.selected()->typeCode());
    model = std::make_unique<NodeOptionsModel>(*family, through ? *through : *transport, table);
    dialog = std::make_unique<CNodeOptionsDlg>(
        *model, [this](QWidget*, const QString& text) { warnings << text; });
    dialog->openDevice();
    dialog->show();
    simulator->clearRequests();
    return *dialog;
  }

  std::vector<int> opcodesSeen() const {
    std::vector<int> ops;
    for (const auto& r : simulator->requests()) ops.push_back(r.opcode);
    return ops;
  }

  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  std::unique_ptr<NodeOptionsModel> model;
  std::unique_ptr<CNodeOptionsDlg> dialog;
  QStringList warnings;
};

TEST_F(NodeDialogTest, EveryFamilyShowsItsTabsAndTheTabSelectsThePage) {
  struct Case {
    std::uint32_t typeCode;
    QStringList tabs;
  };
  const Case cases[] = {
      {0x90000001, {"Basic Settings", "NodeA Settings"}},
      {0x90000008, {"Basic Settings", "NodeA Settings", "NodeB Settings"}},
      {0x90000021, {"Basic Settings", "Universe Settings"}},
  };
  test::FakeNode silent;
  silent.faults[OP_READ_INFO] = test::FakeNode::Fault::Silent;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeCode);
    NodeOptionsModel m(*findNodeFamily(c.typeCode), silent, table);
    CNodeOptionsDlg d(m);
    EXPECT_EQ(d.windowTitle(), "Parameter settings");
    auto* tabs = d.findChild<QTabWidget*>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    EXPECT_EQ(titles, c.tabs);
    tabs->setCurrentIndex(tabs->count() - 1);
    EXPECT_EQ(m.visiblePage(), tabs->count() - 1);
  }
}

TEST_F(NodeDialogTest, OpeningShowsTheDeviceWithTheEnabledStatesOfTheModel) {
  CNodeOptionsDlg& d = open(0);
  EXPECT_EQ(status(d), "");
  EXPECT_EQ(d.findChild<QLineEdit*>("info.nodeAMac")->text(), "00-0A-FF-10-20-01");
  EXPECT_TRUE(d.findChild<QLineEdit*>("info.nodeBMac")->isVisible());  // two network nodes
  EXPECT_FALSE(d.findChild<QLineEdit*>("info.serial")->isVisible());

  // Custom IP: the NodeA fields show the static address and can be edited.
  EXPECT_EQ(control<QComboBox>(d, 0, "basic.ip_type")->currentText(), "Custom IP");
  auto* localIp = control<QLineEdit>(d, 0, "NodeA.localIp");
  EXPECT_EQ(localIp->text(), "192.168.1.20");
  EXPECT_TRUE(localIp->isEnabled());

  // Output ports cannot unicast; turning one into an input enables its box only.
  auto* unicast = control<QCheckBox>(d, 1, "port1.unicast");
  auto* address = control<QLineEdit>(d, 1, "port1.unicastIp");
  EXPECT_FALSE(unicast->isEnabled());
  control<QComboBox>(d, 1, "port1.mode")->setCurrentIndex(0);  // "Input"
  EXPECT_TRUE(unicast->isEnabled());
  EXPECT_FALSE(address->isEnabled());
  unicast->click();
  EXPECT_TRUE(address->isEnabled());
}

TEST_F(NodeDialogTest, SingleNodeFamilyHidesNodeBAndTiesTheAddressFieldsToTheIpType) {
  CNodeOptionsDlg& d = open(1);
  EXPECT_FALSE(d.findChild<QLineEdit*>("info.nodeBMac")->isVisible());
  EXPECT_FALSE(control<QLineEdit>(d, 0, "NodeB.localIp")->isVisible());
  auto* localIp = control<QLineEdit>(d, 0, "NodeA.localIp");
  EXPECT_EQ(localIp->text(), "2.0.0.7");
  EXPECT_FALSE(localIp->isEnabled());
  control<QComboBox>(d, 0, "basic.ip_type")->setCurrentIndex(3);  // "Custom IP"
  EXPECT_EQ(localIp->text(), "192.168.1.7");
  EXPECT_TRUE(localIp->isEnabled());
}

TEST_F(NodeDialogTest, EditsAndApplyWriteTheBlocksTheDeviceThenHolds) {
  CNodeOptionsDlg& d = open(0);
  retype(control<QLineEdit>(d, 0, "basic.device_name"), "Stage left");
  // All four ports are outputs: port 1's Sub-Net 3 moves ports 2 to 4 along.
  auto* universe = control<QLineEdit>(d, 1, "port1.universe");
  retype(universe, "49");
  EXPECT_EQ(control<QLineEdit>(d, 1, "port2.universe")->text(), "49");  // 0x31
  EXPECT_EQ(universe->parentWidget()->property("title").toString(), "DMX 1 UNIVERSE = 49 ( 3-1 )");

  button(d, "Apply")->click();
  EXPECT_EQ(status(d), "");
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_WRITE_NETWORK, OP_WRITE_PORTS1, OP_APPLY}));
  const auto network = *simulator->block(0, OP_READ_NETWORK);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(network.data())), "Stage left");
  const auto ports = *simulator->block(0, OP_READ_PORTS1);
  EXPECT_EQ(ports[2], 0x31);
  EXPECT_EQ(ports[12 + 2], 0x31);
  EXPECT_EQ(ports[24 + 2], 0x32);
  EXPECT_EQ(ports[36 + 2], 0x33);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(NodeDialogTest, ANameWithEightBitBytesIsShownAndWrittenBackByteForByte) {
  // "Bühne 1" as the device holds it: one byte per character, not UTF-8.
  const std::string name = "B\xFChne 1";
  sim::DeviceIdentity id = identity(kEightPort, 0x03, {192, 168, 1, 30});
  id.name = name;
  sim::Fleet fleet;
  fleet.devices.push_back(sim::SimDevice::fromIdentity(id));
  std::string error;
  simulator = sim::startOnLoopback(std::move(fleet), settings, 0, &error);
  ASSERT_TRUE(simulator) << error;
  transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings, settings.interfaces);
  table.clear();
  table.append(simulator->record(0));

  CNodeOptionsDlg& d = open(0);
  auto* nameField = control<QLineEdit>(d, 0, "basic.device_name");
  EXPECT_EQ(nameField->text(), QString::fromUtf8("B\u00FChne 1"));
  nameField->end(false);
  QTest::keyClicks(nameField, "b");
  button(d, "Apply")->click();
  const auto network = *simulator->block(0, OP_READ_NETWORK);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(network.data())), "B\xFChne 1b");
}

TEST_F(NodeDialogTest, TypingShowsWarningsInTheStatusLineAndApplyShowsTheBox) {
  CNodeOptionsDlg& d = open(0);
  retype(control<QLineEdit>(d, 2, "port1.frameRate"), "41");
  retype(control<QLineEdit>(d, 1, "port1.universe"), "");
  EXPECT_EQ(status(d), "Please enter a positive integer.");
  retype(control<QLineEdit>(d, 1, "port1.universe"), "7");
  EXPECT_EQ(status(d), "");
  EXPECT_TRUE(warnings.isEmpty());  // no box while typing

  auto* tabs = d.findChild<QTabWidget*>();
  tabs->setCurrentIndex(0);
  button(d, "Apply")->click();
  EXPECT_EQ(warnings, QStringList{"Please enter an integer between 0 and 40."});
  EXPECT_EQ(tabs->currentIndex(), 2);  // the page of the failing field
  EXPECT_TRUE(status(d).contains("ports2: invalid"));
  for (int op : opcodesSeen()) EXPECT_NE(op, OP_WRITE_PORTS2);
}

TEST_F(NodeDialogTest, ARefusedWriteIsShownAndKeepsConfirmOpen) {
  CNodeOptionsDlg& d = open(0);
  simulator->setFaults(0, {.writeStatus1 = true});
  retype(control<QLineEdit>(d, 0, "basic.device_name"), "x");
  button(d, "Confirm")->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(status(d), "Confirm: network: refused");

  simulator->setFaults(0, {});
  button(d, "Confirm")->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(NodeDialogTest, ASilentDeviceLeavesTheFailedReadInTheStatusLine) {
  test::FakeNode node;
  node.faults[OP_READ_INFO] = test::FakeNode::Fault::Silent;
  CNodeOptionsDlg& d = open(1, &node);
  EXPECT_EQ(status(d), "Reading: information: no answer");
  EXPECT_TRUE(d.findChild<QLineEdit*>("info.nodeBMac")->isVisible());
  // A clean edit afterwards does not hide the failure.
  retype(control<QLineEdit>(d, 1, "port1.universe"), "5");
  EXPECT_EQ(status(d), "Reading: information: no answer");
}

TEST_F(NodeDialogTest, DefaultSendsOneRestoreAndCancelSendsNothing) {
  CNodeOptionsDlg& d = open(1);
  button(d, "Default")->click();
  EXPECT_EQ(opcodesSeen(), std::vector<int>{OP_RESTORE_DEFAULTS});
  EXPECT_TRUE(d.isVisible());

  simulator->clearRequests();
  button(d, "Cancel")->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_TRUE(simulator->requests().empty());
}

TEST_F(NodeDialogTest, TheRegisteredOpenerReadsTheDeviceAndRunsTheDialogModally) {
  FamilyRegistry registry;
  registerFamilyDialogs(registry);
  for (const NodeFamily& family : nodeFamilies())
    EXPECT_NE(registry.find(familyFor(family.typeCode)), nullptr) << std::hex << family.typeCode;

  QString caption;
  QTimer closer;  // closes the dialog once it runs, however long opening took
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      caption = modal->windowTitle();
      modal->close();
    }
  });
  closer.start(20);
  table.setSelectedIndex(1);
  (*registry.find(familyFor(kTwoPort)))(nullptr, table, *transport);
  EXPECT_EQ(caption, "Parameter settings");
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1}));
}

}  // namespace
}  // namespace tavrik
