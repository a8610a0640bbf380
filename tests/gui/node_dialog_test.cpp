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
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "nodes/fake_node.h"
#include "nodes/node_family.h"
#include "nodes/port_page.h"
#include "settings/ipv4_field.h"
#include "nodes/ui/node_options_dlg.h"
#include "shell/family_dialogs.h"
#include "sim/default_blocks.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"

// Readable failure messages for Qt texts.

namespace tavrik {
namespace {

// Type codes for the simulated fleet. open() looks up the dialog's family from them through
// findNodeFamily, so each code must be one that lookup knows.
constexpr std::uint32_t kEightPort = 0x90000008;
constexpr std::uint32_t kTwoPort = 0x90000002;
constexpr std::uint32_t kFourPort = 0x90000004;
constexpr std::uint32_t kUniverseNode = 0x90000011;

// Every device gets the same MAC prefix and the name "node", and only the last MAC byte differs.
// Device 0's MAC therefore shows as "00-0A-FF-10-20-01", and "node" is the name a device holds
// again after Default.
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
// automatic 2.x.x.x address; device 2: one universe with its Net.
sim::Fleet threeNodes() {
  sim::Fleet fleet;
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(kEightPort, 0x01, {192, 168, 1, 20})));
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(kTwoPort, 0x02, {2, 0, 0, 7})));
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(kUniverseNode, 0x03, {10, 0, 0, 9})));
  return fleet;
}

using Bytes = std::vector<std::uint8_t>;

// Copies count bytes starting at offset from. There is no bounds check, so from + count must not
// exceed the block's size.
Bytes bytesOf(const sim::Block& block, std::size_t from, std::size_t count) {
  return Bytes(block.begin() + static_cast<std::ptrdiff_t>(from),
               block.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// Returns the first push button whose text matches exactly, in findChildren order, or nullptr if
// there is none. Callers dereference the result directly.
QPushButton* button(QWidget& dialog, const QString& text) {
  for (auto* b : dialog.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Searches only the page at index tab of the dialog's tab widget, by object name. A control with
// the same name on another tab is not found, and the result is null if the name is absent.
template <typename W>
W* control(QWidget& dialog, int tab, const char* name) {
  return dialog.findChild<QTabWidget*>()->widget(tab)->findChild<W*>(name);
}

// The status line is the QLabel whose object name is "status". The tests read it to see live
// validation messages and the outcome of each button.
QString status(QWidget& dialog) { return dialog.findChild<QLabel*>("status")->text(); }

// Replaces a line edit's text as typing would.
void retype(QLineEdit* edit, const QString& text) {
  // Typing over a full selection replaces it. An empty text needs an explicit Delete, because
  // keyClicks with an empty string would type nothing and leave the old text in place.
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

// Each test gets a fresh simulator on loopback, a UDP transport and a device table built from it.
// Only the QApplication is shared across the suite.
class NodeDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override { startFleet(threeNodes()); }

  // Tests may call this again to replace the default fleet with their own. The table is cleared
  // and refilled from the simulator's records, so its indices keep matching the fleet order.
  void startFleet(sim::Fleet fleet) {
    std::string error;
    // On failure the simulator is null and error holds the reason, which the assertion prints. The
    // assertion ends this function early, before the transport is built.
    simulator = sim::startOnLoopback(std::move(fleet), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings,
                                               settings.interfaces);
    table.clear();
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) table.append(simulator->record(i));
  }

  // Opens device i of the fleet in a shown dialog.
  CNodeOptionsDlg& open(int device, Transport* through = nullptr) {
    // The dialog holds a reference to the model, so it is destroyed first. Replacing the model
    // while the old dialog still exists would leave that dialog bound to a destroyed object.
    dialog.reset();  // before the model it is bound to
    table.setSelectedIndex(device);
    // The result is dereferenced without a check, so the selected device's type code must belong
    // to a registered node family.
    const NodeFamily* family = findNodeFamily(table.selected()->typeCode());
    // Passing through lets a test put a FakeNode in place of the UDP transport. Requests then go
    // to the fake instead of the simulator, so such tests check node.requests rather than
    // opcodesSeen().
    model = std::make_unique<NodeDeviceSettings>(*family, *table.selected(), through ? *through : *transport);
    // Both callbacks replace message boxes. Warnings are recorded in warnings, and each question
    // is recorded in questions and answered with answer, so no modal box blocks the test.
    dialog = std::make_unique<CNodeOptionsDlg>(
        *model, [this](QWidget*, const QString& text) { warnings << text; },
        [this](QWidget*, const QString& text) {
          questions << text;
          return answer;
        });
    // The initial read must finish before the dialog is shown. Clearing requests afterwards means
    // opcodesSeen() reports only what the test's own actions send, not the opening reads.
    dialog->openDevice();
    EXPECT_TRUE(test::settled(*dialog));
    dialog->show();
    simulator->clearRequests();
    return *dialog;
  }

  // Opcodes in the order the simulator received them. The tests compare whole sequences, so both
  // the order and the count of writes matter.
  std::vector<int> opcodesSeen() const {
    std::vector<int> ops;
    for (const auto& r : simulator->requests()) ops.push_back(r.opcode);
    return ops;
  }

  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  std::unique_ptr<NodeDeviceSettings> model;
  std::unique_ptr<CNodeOptionsDlg> dialog;
  QStringList warnings;
  QStringList questions;
  // Returned to every question the dialog asks, for example the Default confirmation. It is false
  // unless a test sets it.
  bool answer = false;  // to every question
};

// This test needs no device data. The FakeNode never answers the information read and openDevice()
// is never called, so the tabs shown depend only on the family chosen by the type code.
TEST_F(NodeDialogTest, EveryFamilyShowsItsTabsAndTheTabSelectsThePage) {
  struct Case {
    std::uint32_t typeCode;
    QStringList tabs;
  };
  // The first and last type codes are not in the fleet. They only select a family, while the
  // record passed in is always table.at(0).
  const Case cases[] = {
      {0x90000001, {"Basic Settings", "NodeA Settings"}},
      {0x90000008, {"Basic Settings", "NodeA Settings", "NodeB Settings"}},
      {0x90000021, {"Basic Settings", "Universe Settings"}},
  };
  test::FakeNode silent;
  silent.faults[OP_READ_INFO] = test::FakeNode::Fault::Silent;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeCode);
    NodeDeviceSettings m(*findNodeFamily(c.typeCode), table.at(0), silent);
    CNodeOptionsDlg d(m);
    EXPECT_EQ(d.windowTitle(), "Parameter settings");
    auto* tabs = d.findChild<QTabWidget*>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    EXPECT_EQ(titles, c.tabs);
    tabs->setCurrentIndex(tabs->count() - 1);
    // The tab index and the model's visiblePage use the same numbering, so selecting the last tab
    // makes it the visible page.
    EXPECT_EQ(m.model().visiblePage(), tabs->count() - 1);
  }
}

TEST_F(NodeDialogTest, OpeningShowsTheDeviceWithTheEnabledStatesOfTheModel) {
  CNodeOptionsDlg& d = open(0);
  EXPECT_EQ(status(d), "");
  EXPECT_EQ(d.findChild<QLineEdit*>("info.nodeAMac")->text(), "00-0A-FF-10-20-01");
  // Device 0's family has two network nodes, so the NodeB MAC field is visible.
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
  // Device 1 has a single node on an automatic 2.x.x.x address, so the NodeA local IP field shows
  // the current address and cannot be edited. Index 3 of the type list is "Custom IP", whose
  // address the model's rules fill in and which is then editable.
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
  // 49 is 0x31, shown as "3-1": Sub-Net 3 (3 * 16 = 48) plus Universe 1. Port 1 is changed on the
  // page, and ports 2 to 4 follow it.
  retype(universe, "49");
  EXPECT_EQ(control<QLineEdit>(d, 1, "port2.universe")->text(), "49");  // 0x31
  EXPECT_EQ(universe->parentWidget()->property("title").toString(), "DMX 1 UNIVERSE = 49 ( 3-1 )");

  button(d, "Apply")->click();

  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "Written: network, ports1");
  // Changed blocks are written first, network before ports1, and OP_APPLY follows once both are
  // written.
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_WRITE_NETWORK, OP_WRITE_PORTS1, OP_APPLY}));
  const auto network = *simulator->block(0, OP_READ_NETWORK);
  // The device name is read as a NUL-terminated string at the start of the network block.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(network.data())), "Stage left");
  const auto ports = *simulator->block(0, OP_READ_PORTS1);
  // As the test reads the ports1 block, port entries are 12 bytes apart and each entry's universe
  // byte is at offset 2.
  EXPECT_EQ(ports[2], 0x31);
  EXPECT_EQ(ports[12 + 2], 0x31);
  EXPECT_EQ(ports[24 + 2], 0x32);
  EXPECT_EQ(ports[36 + 2], 0x33);
  // Apply writes but leaves the dialog open, unlike Confirm.
  EXPECT_TRUE(d.isVisible());
}

// In Latin-1 the byte 0xFC is ü. The field must show it as that character, and the write must send
// back the same single byte, not the two-byte UTF-8 form.
TEST_F(NodeDialogTest, ANameWithEightBitBytesIsShownAndWrittenBackByteForByte) {
  // "Bühne 1" as the device holds it: one byte per character, not UTF-8.
  const std::string name = "B\xFChne 1";
  sim::DeviceIdentity id = identity(kEightPort, 0x03, {192, 168, 1, 30});
  id.name = name;
  sim::Fleet fleet;
  fleet.devices.push_back(sim::SimDevice::fromIdentity(id));
  startFleet(std::move(fleet));

  CNodeOptionsDlg& d = open(0);
  auto* nameField = control<QLineEdit>(d, 0, "basic.device_name");
  EXPECT_EQ(nameField->text(), QString::fromUtf8("B\u00FChne 1"));
  // Moves the cursor to the end without selecting, so the typed "b" is appended instead of
  // replacing the name.
  nameField->end(false);
  QTest::keyClicks(nameField, "b");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  const auto network = *simulator->block(0, OP_READ_NETWORK);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(network.data())), "B\xFChne 1b");
}

TEST_F(NodeDialogTest, AFieldThatFailsValidationIsNamedAndNothingIsSent) {
  CNodeOptionsDlg& d = open(0);
  const sim::Block network = *simulator->block(0, OP_READ_NETWORK);
  const sim::Block ports1 = *simulator->block(0, OP_READ_PORTS1);
  retype(control<QLineEdit>(d, 0, "basic.device_name"), "Renamed");
  retype(control<QLineEdit>(d, 2, "port1.frameRate"), "41");
  // An emptied universe field gets a live status message while typing, not a warning box. Retyping
  // a valid number clears that message.
  retype(control<QLineEdit>(d, 1, "port1.universe"), "");
  EXPECT_EQ(status(d), "DMX 1 Universe: Please enter a positive integer.");
  retype(control<QLineEdit>(d, 1, "port1.universe"), "9");
  EXPECT_EQ(status(d), "");
  EXPECT_TRUE(warnings.isEmpty());  // no box while typing

  auto* tabs = d.findChild<QTabWidget*>();
  // The first tab is selected before Apply, so the later check proves that Apply moved to the page
  // of the failing field.
  tabs->setCurrentIndex(0);
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  // Only the frame rate on tab 2 is invalid, and it belongs to the ports2 block. Validation covers
  // every block before anything is sent, so neither the valid name nor port block 1 is written.
  EXPECT_EQ(warnings, QStringList{"DMX 5 Frame Rate: Please enter an integer between 0 and 40. Nothing was written."});
  EXPECT_EQ(tabs->currentIndex(), 2);  // the page of the failing field
  EXPECT_EQ(status(d), "Apply: ports2: invalid (DMX 5 Frame Rate: 41 is not between 0 and 40); nothing written");
  EXPECT_TRUE(opcodesSeen().empty()) << "not the name, not port block 1, not OP_APPLY";
  EXPECT_EQ(*simulator->block(0, OP_READ_NETWORK), network);
  EXPECT_EQ(*simulator->block(0, OP_READ_PORTS1), ports1);
}

// A warning, not a refusal: Apply still writes what the user chose.
TEST_F(NodeDialogTest, TwoOutputsOnOneUniverseAreNamedBeforeApply) {
  CNodeOptionsDlg& d = open(0);
  auto* universe = control<QLineEdit>(d, 1, "port1.universe");
  // On the eight-port device, universe 7 on port 1 collides with DMX 8. The page shows it as
  // universe 8, counted from 1, while Port-Address 7 is counted from 0.
  retype(universe, "7");
  EXPECT_EQ(status(d), "DMX 1 and DMX 8 both output universe 8 ( 00-0-7 )");
  EXPECT_EQ(universe->toolTip(), "Universe 8 (counted from 1, as the device list shows it) is Art-Net Port-Address 7 "
                                 "(counted from 0): Net 0, Sub-Net 0, Universe 7, written 00-0-7.");
  retype(universe, "9");
  EXPECT_EQ(status(d), "");
  retype(universe, "7");
  // Making DMX 8 an input removes the collision, and making it an output again brings the warning
  // back. The warning never blocks the write.
  control<QComboBox>(d, 2, "port4.mode")->setCurrentIndex(0);  // DMX 8 an "Input"
  EXPECT_EQ(status(d), "");
  control<QComboBox>(d, 2, "port4.mode")->setCurrentIndex(1);
  ASSERT_EQ(status(d), "DMX 1 and DMX 8 both output universe 8 ( 00-0-7 )");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "Written: ports1");
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_WRITE_PORTS1, OP_APPLY}));
}

// Backspacing "192.168.1.20" passes through 192.168.1.2, a complete address
// the page takes; the field then shows "192.168.1.". Enter (Confirm) and
// Apply refuse and name the field instead of writing the value passed
// through; the same holds for every address field.
TEST_F(NodeDialogTest, AHalfTypedAddressIsNamedAndNothingIsWritten) {
  // Each case opens a fresh dialog on the same simulator, so writes from earlier cases stay on
  // device 0. The final check therefore sees what the last case wrote.
  struct Case {
    int tab;
    const char* field;
    std::string name;
    std::string block;
  };
  const Case cases[] = {
      {0, "NodeA.localIp", "NodeA Local IP", "network"},
      {0, "NodeB.gateway", "NodeB Gateway", "network"},
      {1, "port1.unicastIp", unicastLabel(1), "ports1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    warnings.clear();
    CNodeOptionsDlg& d = open(0);
    // The unicast address field can be edited only on an input port with unicast ticked. Requests
    // are cleared after these clicks, so opcodesSeen() starts from this point.
    if (c.tab == 1) {
      control<QComboBox>(d, 1, "port1.mode")->setCurrentIndex(0);  // "Input"
      control<QCheckBox>(d, 1, "port1.unicast")->click();
      simulator->clearRequests();
    }
    const sim::Block network = *simulator->block(0, OP_READ_NETWORK);
    const sim::Block ports1 = *simulator->block(0, OP_READ_PORTS1);
    d.findChild<QTabWidget*>()->setCurrentIndex(c.tab);
    auto* field = control<QLineEdit>(d, c.tab, c.field);
    retype(field, "10.1.2.34");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_EQ(field->text(), "10.1.2.");
    // Return triggers the default button, Confirm. On refusal, Confirm keeps the dialog open and
    // moves the focus to the failing field.
    QTest::keyClick(field, Qt::Key_Return);  // the default button: Confirm
    EXPECT_TRUE(test::settled(d));

    const std::string refusal = incompleteAddressRefusal(c.name, "10.1.2.");
    EXPECT_EQ(warnings, QStringList{QString::fromStdString(refusal)});
    EXPECT_EQ(status(d).toStdString(), "Confirm: " + c.block + ": invalid (" + c.name + ": \"10.1.2.\" is not a complete address); nothing written");
    EXPECT_EQ(d.focusWidget(), field);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(field->text(), "10.1.2.");
    button(d, "Apply")->click();
    EXPECT_TRUE(test::settled(d));
    // Apply refuses in the same way and adds a second warning, with nothing sent and both blocks
    // unchanged.
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_TRUE(opcodesSeen().empty());
    EXPECT_EQ(*simulator->block(0, OP_READ_NETWORK), network);
    EXPECT_EQ(*simulator->block(0, OP_READ_PORTS1), ports1);

    QTest::keyClicks(field, "9");
    button(d, "Apply")->click();
    EXPECT_TRUE(test::settled(d));
    EXPECT_EQ(status(d).toStdString(), "Written: " + c.block);
    EXPECT_EQ(opcodesSeen().back(), OP_APPLY);
  }
  // What the last field showed is what the device holds.
  EXPECT_EQ(bytesOf(*simulator->block(0, OP_READ_PORTS1), 8, 4), (Bytes{10, 1, 2, 9}));
}

TEST_F(NodeDialogTest, AnApplyRequestNotTakenIsShownAndKeepsConfirmOpen) {
  CNodeOptionsDlg& d = open(0);
  // With applyStatus1 set, the device refuses OP_APPLY but still takes the network write, so
  // Confirm reports both and stays open.
  simulator->setFaults(0, {.applyStatus1 = true});
  retype(control<QLineEdit>(d, 0, "basic.device_name"), "Applied later");
  button(d, "Confirm")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(status(d), "Confirm: apply: refused; written: network");
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
  const auto network = *simulator->block(0, OP_READ_NETWORK);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(network.data())), "Applied later");

  simulator->setFaults(0, {});
  simulator->clearRequests();
  // The name is already written, so this Confirm sends only OP_APPLY. Once that is taken, the
  // dialog closes as accepted.
  button(d, "Confirm")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(opcodesSeen(), std::vector<int>{OP_APPLY}) << "the written settings are taken into use";
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The Net has seven bits: the window warns above 127 as the CLI refuses, and
// after a write each field shows the number the device now holds.
TEST_F(NodeDialogTest, UniversePageNetAbove127IsRefusedAndWrittenFieldsShowWhatWasStored) {
  // Device 2 is the universe node. A Net above 127 is refused on Apply, nothing is sent, and the
  // field keeps the refused "300".
  CNodeOptionsDlg& d = open(2);
  const sim::Block ports1 = *simulator->block(2, OP_READ_PORTS1);
  auto* net = control<QLineEdit>(d, 1, "net");
  auto* subUni = control<QLineEdit>(d, 1, "port1.universe");
  retype(net, "300");
  EXPECT_EQ(status(d), "Net: Please enter an integer between 0 and 127.");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(warnings, QStringList{"Net: Please enter an integer between 0 and 127. Nothing was written."});
  EXPECT_TRUE(opcodesSeen().empty());
  EXPECT_EQ(*simulator->block(2, OP_READ_PORTS1), ports1);
  EXPECT_EQ(net->text(), "300");

  retype(net, "100");
  // The leading space and the zero are accepted. After the write the field shows the stored 7.
  retype(subUni, " 07");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "Written: ports1");
  EXPECT_EQ(bytesOf(*simulator->block(2, OP_READ_PORTS1), 1, 2), (Bytes{100, 7}));
  EXPECT_EQ(net->text(), "100");
  EXPECT_EQ(subUni->text(), "7");
  // 100 * 256 + 0 * 16 + 7 = 25607, and 100 is 0x64, hence "64-0-7". Counted from 1, the same
  // address is universe 25608.
  EXPECT_EQ(subUni->parentWidget()->property("title").toString(), "UNIVERSE = 25607 ( 64-0-7 )");
  EXPECT_EQ(subUni->toolTip(), "Universe 25608 (counted from 1, as the device list shows it) is Art-Net Port-Address "
                               "25607 (counted from 0): Net 100, Sub-Net 0, Universe 7, written 64-0-7.");
  EXPECT_EQ(net->toolTip(), subUni->toolTip());
}

// On an automatic IP type the address fields show the current addresses:
// a rename must not make them the static configuration, NodeB's included.
TEST_F(NodeDialogTest, RenamingAnAutomaticNodeKeepsItsStaticAddresses) {
  CNodeOptionsDlg& d = open(1);
  const sim::Block before = *simulator->block(1, OP_READ_NETWORK);
  // As the assertion's message reads, byte 35 of the network block is 0 for the 2.x.x.x automatic
  // type.
  ASSERT_EQ(before[35], 0) << "2.x.x.x(Auto)";
  retype(control<QLineEdit>(d, 0, "basic.device_name"), "Renamed");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
  const sim::Block after = *simulator->block(1, OP_READ_NETWORK);
  // The static NodeA and NodeB settings occupy bytes 48 to 59 and 72 to 83. A rename must write
  // them back unchanged, not the automatic addresses the fields display.
  EXPECT_EQ(bytesOf(after, 48, 12), bytesOf(before, 48, 12)) << "NodeA static";
  EXPECT_EQ(bytesOf(after, 72, 12), bytesOf(before, 72, 12)) << "NodeB static";
  EXPECT_EQ(control<QLineEdit>(d, 0, "NodeA.localIp")->text(), "2.0.0.7");
  EXPECT_FALSE(control<QLineEdit>(d, 0, "NodeA.localIp")->isEnabled());
}

// A firmware's value that no list entry has is shown as no selection and
// sent back exactly as read, until the user picks an entry.
TEST_F(NodeDialogTest, ListValuesOutsideTheirListsAreSentBackAsRead) {
  sim::SimDevice device = sim::SimDevice::fromIdentity(identity(kFourPort, 0x04, {192, 168, 1, 40}));
  sim::Block network = device.blocks.at(OP_READ_NETWORK);
  network[32] = 9;    // DMX hold
  network[33] = 200;  // display hold
  sim::Block ports = device.blocks.at(OP_READ_PORTS1);
  ports[4] = 7;  // slot 0 merge
  // The check words are recomputed after the bytes are edited, before the blocks are set as the
  // device's initial state. setInitialBlock's result is asserted.
  sim::refreshCheckWord(network, OP_READ_NETWORK, ProtocolFamily::Node);
  sim::refreshCheckWord(ports, OP_READ_PORTS1, ProtocolFamily::Node);
  ASSERT_TRUE(device.setInitialBlock(OP_READ_NETWORK, network));
  ASSERT_TRUE(device.setInitialBlock(OP_READ_PORTS1, ports));
  sim::Fleet fleet;
  fleet.devices.push_back(std::move(device));
  startFleet(std::move(fleet));

  CNodeOptionsDlg& d = open(0);
  // An index of -1 is a QComboBox with no selection. Here it is the dialog's way of showing a
  // firmware value that no entry matches.
  EXPECT_EQ(control<QComboBox>(d, 0, "basic.dmx_hold")->currentIndex(), -1);
  EXPECT_EQ(control<QComboBox>(d, 0, "basic.display_hold")->currentIndex(), -1);
  auto* merge = control<QComboBox>(d, 1, "port1.merge");
  EXPECT_EQ(merge->currentIndex(), -1);

  retype(control<QLineEdit>(d, 0, "basic.device_name"), "Renamed");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
  // Writing the network block for a rename keeps both out-of-list values as read. The ports1 block
  // is not written at all.
  EXPECT_EQ(bytesOf(*simulator->block(0, OP_READ_NETWORK), 32, 2), (Bytes{9, 200}));
  EXPECT_EQ(*simulator->block(0, OP_READ_PORTS1), ports);
  EXPECT_EQ(merge->currentIndex(), -1);

  // The entry at index 2 stores the value 2 at byte 4 of the ports1 block, replacing the value 7
  // read from the device.
  merge->setCurrentIndex(2);  // "LTP"
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ((*simulator->block(0, OP_READ_PORTS1))[4], 2);
}

TEST_F(NodeDialogTest, ARefusedWriteIsShownAndKeepsConfirmOpen) {
  CNodeOptionsDlg& d = open(0);
  // With writeStatus1 set, the device refuses the write, so Confirm shows the refusal and stays
  // open. No OP_APPLY is reported.
  simulator->setFaults(0, {.writeStatus1 = true});
  retype(control<QLineEdit>(d, 0, "basic.device_name"), "x");
  button(d, "Confirm")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(status(d), "Confirm: network: refused");

  simulator->setFaults(0, {});
  // After the fault is cleared, the pending edit is written by the second Confirm, which then
  // closes the dialog as accepted.
  button(d, "Confirm")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(NodeDialogTest, ASilentDeviceLeavesTheFailedReadInTheStatusLine) {
  test::FakeNode node;
  node.faults[OP_READ_INFO] = test::FakeNode::Fault::Silent;
  // The FakeNode never answers the information read. Without that block the NodeB MAC field stays
  // visible, even for the single-node family.
  CNodeOptionsDlg& d = open(1, &node);
  EXPECT_EQ(status(d), "Reading: information: no answer");
  EXPECT_TRUE(d.findChild<QLineEdit*>("info.nodeBMac")->isVisible());
  // A clean edit afterwards does not hide the failure.
  retype(control<QLineEdit>(d, 1, "port1.universe"), "5");
  // A later valid edit does not overwrite the read failure in the status line.
  EXPECT_EQ(status(d), "Reading: information: no answer");
}

TEST_F(NodeDialogTest, AnApplyWithoutAnEditSaysNothingChangedAndSendsNothing) {
  CNodeOptionsDlg& d = open(0);
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "Nothing changed");
  EXPECT_TRUE(opcodesSeen().empty());
  button(d, "Confirm")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // paneText formats the dialog's outcome for the given device label. With no write, it reports
  // "nothing written".
  EXPECT_EQ(d.outcome().paneText("Pavo-DMX8 node (192.168.1.20)"), "Pavo-DMX8 node (192.168.1.20): nothing written.\n");
}

// Default wipes the device: it asks first, and once done the pages show
// what the device now holds, not the settings it has lost.
TEST_F(NodeDialogTest, DefaultAsksRestoresAndShowsWhatTheDeviceNowHolds) {
  CNodeOptionsDlg& d = open(1);
  auto* name = control<QLineEdit>(d, 0, "basic.device_name");
  retype(name, "Renamed");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  ASSERT_EQ(status(d), "Written: network");
  simulator->clearRequests();

  // With the answer false, Default asks its question and sends nothing, and the earlier status and
  // the edited name remain.
  answer = false;
  button(d, "Default")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(questions, QStringList{"Restore the factory settings of Pavo-DMX2 node (2.0.0.7)? All its settings will be lost."});
  EXPECT_TRUE(opcodesSeen().empty()) << "No sends nothing";
  EXPECT_EQ(status(d), "Written: network");
  EXPECT_EQ(name->text(), "Renamed");

  answer = true;
  button(d, "Default")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(questions.size(), 2);
  // Default restores the device and then reads the information, network and ports1 blocks again,
  // in that order, so the pages show the restored values.
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_RESTORE_DEFAULTS, OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1}));
  EXPECT_EQ(status(d), "Default: factory settings restored");
  EXPECT_EQ(name->text(), "node") << "the name the device holds again";
  EXPECT_TRUE(d.isVisible());

  // The copies are the device's again: an Apply without an edit writes nothing.
  simulator->clearRequests();
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "Nothing changed");
  EXPECT_TRUE(opcodesSeen().empty());
  // The outcome collects every step the dialog took: the earlier network write and the restore.
  EXPECT_EQ(d.outcome().paneText("x"), "x: written network; factory settings restored.\n");

  simulator->clearRequests();
  // Cancel closes the dialog as rejected without sending any request.
  button(d, "Cancel")->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_TRUE(simulator->requests().empty());
}

// After Default the device may fall silent while it restarts: a block the
// new read did not reach is never written back from the copy of before.
TEST_F(NodeDialogTest, ABlockNotReadAgainAfterDefaultIsNotWrittenBack) {
  test::FakeNode node;
  CNodeOptionsDlg& d = open(1, &node);
  answer = true;
  // The fault is set after open() has read the device, so only the network read after Default gets
  // no answer.
  node.faults[OP_READ_NETWORK] = test::FakeNode::Fault::Silent;
  button(d, "Default")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "Default: factory settings restored; reading: network: no answer");
  // Nothing can be edited or written until the device is read again.
  EXPECT_FALSE(d.findChild<QTabWidget*>()->isEnabled());
  // Every button that writes is disabled until the missing block is read. A click on the disabled
  // Apply sends nothing.
  for (const char* writer : {"Apply", "Confirm", "Default"}) EXPECT_FALSE(button(d, writer)->isEnabled()) << writer;
  node.requests.clear();
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_TRUE(node.requests.empty());

  node.faults.erase(OP_READ_NETWORK);
  // "Read again" is shown only while a block is unread. Once the read succeeds it is hidden, the
  // status clears, and Apply is enabled again.
  ASSERT_TRUE(button(d, "Read again")->isVisible());
  button(d, "Read again")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "");
  EXPECT_TRUE(button(d, "Apply")->isEnabled());
  EXPECT_FALSE(button(d, "Read again")->isVisible());
}

TEST_F(NodeDialogTest, TheRegisteredOpenerReadsTheDeviceAndRunsTheDialogModally) {
  FamilyRegistry registry;
  ExchangeWorker worker;
  registerFamilyDialogs(registry, worker);
  // Every node family needs an opener registered under its settings family.
  for (const NodeFamily& family : nodeFamilies())
    EXPECT_NE(registry.find(settingsFamilyOf(family.typeCode)), nullptr) << std::hex << family.typeCode;

  QString caption;
  // The opener runs the dialog modally and blocks, so the timer closes it from inside the event
  // loop every 20 ms. It waits for the dialog whose tabs are enabled, which happens only after the
  // device has been read.
  QTimer closer;  // closes the dialog once it runs, however long opening took
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->findChild<QTabWidget*>()->isEnabled()) {  // once read
      caption = modal->windowTitle();
      modal->close();
    }
  });
  closer.start(20);
  table.setSelectedIndex(1);
  (*registry.find(settingsFamilyOf(kTwoPort)))(nullptr, table, *transport);
  EXPECT_EQ(caption, "Parameter settings");
  EXPECT_EQ(opcodesSeen(), (std::vector<int>{OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1}));
}

}  // namespace
}  // namespace tavrik
