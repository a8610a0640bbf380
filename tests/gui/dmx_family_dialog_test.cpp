// The eight other DMX families in the option dialog, against the built-in
// simulated fleet on loopback: tabs, the larger frame with its empty
// panels, the pages' own controls, and an edit on each kind of page that
// reaches the device.
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "dialog_fit.h"
#include "gui_app.h"
#include "nodes/node_family.h"
#include "nodes/ui/node_options_dlg.h"
#include "shell/language.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"


namespace tavrik {
namespace {

// Each test runs against the whole built-in fleet on loopback, with one table row per simulated
// device, so any family can be opened by its type code without starting another simulator.
class DmxFamilyDialogTest : public ::testing::Test {
 protected:
  // The application object is made once for the suite, before any widget of any test exists.
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override {
    std::string error;
    simulator = sim::startOnLoopback(sim::Fleet::builtIn(), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings, settings.interfaces);
    // Rows follow the simulator's own order, so a row index is also the simulator's device index;
    // open() relies on this when it stores device.
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) table.append(simulator->record(i));
  }

  // Selects the row of typeCode and reads the device until the dialog settles. It then clears
  // those read requests, so later checks of simulator->requests() see only what an edit sent. The
  // loop does not stop at the first match, so with two rows of one type the last one is opened.
  CNodeOptionsDlg& open(std::uint32_t typeCode) {
    for (std::size_t i = 0; i < table.size(); ++i)
      if (table.at(i).typeCode() == typeCode) table.setSelectedIndex(static_cast<int>(i));
    // device is used later with simulator->block to read back what a write left on the device.
    device = static_cast<std::size_t>(table.selectedIndex());
    model = std::make_unique<NodeDeviceSettings>(*findNodeFamily(typeCode), *table.selected(), *transport);
    dialog = std::make_unique<CNodeOptionsDlg>(*model, [this](QWidget*, const QString& text) { messages << text; });
    dialog->openDevice();
    EXPECT_TRUE(test::settled(*dialog));
    dialog->show();
    simulator->clearRequests();
    return *dialog;
  }

  // Finds a control by object name inside one tab page only, so two pages may reuse a name such as
  // port1.protocol.
  template <typename W>
  W* control(int tab, const char* name) {
    return dialog->findChild<QTabWidget*>()->widget(tab)->findChild<W*>(name);
  }

  // Selecting all first makes the typed text replace the field instead of being inserted beside
  // the old value.
  void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  // Clicks by caption, then waits for the write to settle before any block is read back.
  void apply() {
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == "Apply") b->click();
    EXPECT_TRUE(test::settled(*dialog));
  }

  QString status() { return dialog->findChild<QLabel*>("status")->text(); }

  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  std::size_t device = 0;
  std::unique_ptr<NodeDeviceSettings> model;
  std::unique_ptr<CNodeOptionsDlg> dialog;
  QStringList messages;
};

TEST_F(DmxFamilyDialogTest, EveryFamilyOpensWithItsTabsFrameAndPanels) {
  struct Case {
    std::uint32_t typeCode;
    QStringList tabs;
    bool largeFrame;
    int blankPanels;
  };
  // largeFrame and blankPanels are set only for the families with extra panels; the rest keep the
  // ordinary frame with no blank panel.
  const Case cases[] = {
      {0x80000002, {"Basic Settings", "NodeA Settings"}, false, 0},
      {0x80000004, {"Basic Settings", "NodeA Settings"}, true, 2},
      {0x80000008, {"Basic Settings", "NodeA Settings", "NodeB Settings"}, true, 1},
      {0x90000031, {"Basic Settings", "DMX Settings", "Kling-Net Settings"}, false, 0},
      {0x80000009, {"Basic Settings", "NodeA Settings", "NodeB Settings"}, true, 1},
      {0xA0000001, {"Basic Settings"}, false, 0},
      {0xA0000002, {"Basic Settings", "DMX Settings"}, false, 0},
      {0xFF000001, {"Basic Settings", "Universe Settings", "DMX Settings"}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeCode);
    open(c.typeCode);
    EXPECT_EQ(status(), "");
    auto* tabs = dialog->findChild<QTabWidget*>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    EXPECT_EQ(titles, c.tabs);
    // A dialog unit is a quarter of the average character width across and an eighth of the line
    // height down. With a 7-pixel average width, the width bound is 591 * 7 / 4 = 1034 pixels,
    // since integer division drops the remainder.
    if (c.largeFrame) {  // 591 by 362 dialog units
      EXPECT_GE(dialog->minimumWidth(), 591 * dialog->fontMetrics().averageCharWidth() / 4);
      EXPECT_GE(dialog->minimumHeight(), 362 * dialog->fontMetrics().height() / 8);
    }
    // Empty panels are counted by their object name, so a panel of another name does not count.
    EXPECT_EQ(dialog->findChildren<QWidget*>("CDlgBlank").size(), c.blankPanels);
    // The second node's MAC field stays hidden for every family listed here, even those with a
    // NodeB page.
    EXPECT_FALSE(dialog->findChild<QLineEdit*>("info.nodeBMac")->isVisible());
  }
}

TEST_F(DmxFamilyDialogTest, EveryFamilyShowsItsTextsWholeInBothLanguages) {
  const test::TranslationGuard guard;
  // Each family is reopened under each language, since a translated text can be wider than its
  // English source.
  for (const LanguageChoice language : {LanguageChoice::English, LanguageChoice::Chinese}) {
    ASSERT_TRUE(applyLanguage(language));
    for (const NodeFamily& family : nodeFamilies()) {
      SCOPED_TRACE(testing::Message() << std::hex << family.typeCode << (language == LanguageChoice::Chinese ? " zh" : " en"));
      // cutTexts shrinks the dialog to its least size and visits every tab. An empty list
      // therefore means no label, button, group title, tab or column title is cut on any page.
      EXPECT_EQ(test::cutTexts(open(family.typeCode)), QStringList());
    }
  }
}

TEST_F(DmxFamilyDialogTest, FourPortGannetPageResetsAnOutOfRangeUniverseWithTheMessage) {
  open(0x80000004);
  auto* universe = control<QLineEdit>(1, "port2.universe");
  // 64000 is one past the 1 to 63999 range the message names. The page puts back 1 and warns while
  // the text is typed, before any Apply.
  retype(universe, "64000");
  EXPECT_EQ(universe->text(), "1");
  EXPECT_TRUE(messages.contains("The value is out of range(1-63999), restore default value 1."));
  EXPECT_TRUE(simulator->requests().empty()) << "nothing is sent at that moment";
}

TEST_F(DmxFamilyDialogTest, GannetPortEditReachesTheDeviceWithTheTitleAndRdmRule) {
  open(0x80000002);
  auto* protocol = control<QComboBox>(1, "port1.protocol");
  auto* rdm = control<QCheckBox>(1, "port1.rdm");
  // The RDM box follows the protocol: sACN disables it and Art-Net enables it again.
  protocol->setCurrentIndex(1);  // sACN
  EXPECT_FALSE(rdm->isEnabled());
  protocol->setCurrentIndex(0);  // Art-Net
  EXPECT_TRUE(rdm->isEnabled());
  auto* universe = control<QLineEdit>(1, "port1.universe");
  // Universe 17 is counted from 1, so the Port-Address is 16. That gives Net 16 >> 8 = 0, Sub-Net
  // (16 >> 4) & 15 = 1 and Universe 16 & 15 = 0, which is the 00-1-0 in the group's title.
  retype(universe, "17");
  EXPECT_EQ(universe->parentWidget()->parentWidget()->property("title").toString(),
            "DMX 1 UNIVERSE = sACN:17 Art-Net:00-1-0");
  EXPECT_EQ(universe->toolTip(), "Universe 17 (counted from 1, as the device list shows it) is Art-Net Port-Address "
                                 "16 (counted from 0): Net 0, Sub-Net 1, Universe 0, written 00-1-0.");
  apply();
  // After Apply, byte 1 holds Net 0 and byte 2 is 0x10, whose high half is the Sub-Net 1 and low
  // half the Universe 0 of 00-1-0.
  const auto ports = *simulator->block(device, OP_READ_PORTS1);
  EXPECT_EQ(ports[1], 0x00);
  EXPECT_EQ(ports[2], 0x10);
}

TEST_F(DmxFamilyDialogTest, RillShowsItsProtocolDisabledAndStripGroupWritesBlockThree) {
  open(0xA0000002);
  dialog->findChild<QTabWidget*>()->setCurrentIndex(1);
  EXPECT_FALSE(control<QComboBox>(1, "port1.protocol")->isEnabled());
  dialog->findChild<QTabWidget*>()->setCurrentIndex(0);
  auto* group = control<QLineEdit>(0, "strip.net")->parentWidget();
  // The strip title shows the Port-Address counted from 1. Net 1, Sub-Net 1, Universe 0 give 1 *
  // 256 + 1 * 16 + 0 + 1 = 273, and typing Net 5 gives 5 * 256 + 16 + 1 = 1297.
  EXPECT_EQ(group->property("title").toString(), "STRIP UNIVERSE = 273 ( 01-1-0 )");
  retype(control<QLineEdit>(0, "strip.net"), "5");
  EXPECT_EQ(group->property("title").toString(), "STRIP UNIVERSE = 1297 ( 05-1-0 )");
  apply();
  // Byte 3 of port block three holds the strip's Net after Apply.
  EXPECT_EQ((*simulator->block(device, OP_READ_PORTS3))[3], 0x05);
}

TEST_F(DmxFamilyDialogTest, BrisaShowsItsRdmListAndDmxPage) {
  open(0xFF000001);
  // isVisibleTo checks the RDM list against the dialog, whichever tab is current.
  EXPECT_TRUE(control<QComboBox>(0, "basic.rdm")->isVisibleTo(dialog.get()));
  EXPECT_EQ(control<QLineEdit>(2, "dmx.address")->text(), "101");
  EXPECT_EQ(control<QComboBox>(2, "dmx.channel_mode")->currentText(), "Mode 3");
  // 513 is 0x0201, stored low byte first: byte 0 is 0x01 and byte 1 is 0x02.
  retype(control<QLineEdit>(2, "dmx.address"), "513");
  apply();
  const auto bar = *simulator->block(device, OP_READ_PORTS2);
  EXPECT_EQ(bar[0], 0x01);
  EXPECT_EQ(bar[1], 0x02);
}

// A width beyond its two bytes is refused by name, with nothing written
// and the status not claiming a write; a width that fits goes out alone.
TEST_F(DmxFamilyDialogTest, KlingNetPageRefusesAWidthBeyondItsBytesAndWritesPortBlockTwoAlone) {
  open(0x90000031);
  apply();  // the first Apply settles the network block's static addresses
  simulator->clearRequests();
  // The block as the device holds it now; it is compared after the refused Apply to show nothing
  // changed.
  const auto asRead = *simulator->block(device, OP_READ_PORTS2);
  EXPECT_EQ(control<QLineEdit>(2, "klingnet.pixel_width")->text(), "320");
  retype(control<QLineEdit>(2, "klingnet.pixel_width"), "70000");
  apply();
  // 70000 is above the 65535 that two bytes hold, so the refused Apply sends no request at all.
  EXPECT_TRUE(simulator->requests().empty());
  EXPECT_EQ(*simulator->block(device, OP_READ_PORTS2), asRead);
  EXPECT_EQ(messages.back(), "Pixel width: Please enter an integer between 0 and 65535. Nothing was written.");
  EXPECT_FALSE(status().contains("Written"));

  retype(control<QLineEdit>(2, "klingnet.pixel_width"), "640");
  apply();
  std::vector<int> ops;
  for (const auto& r : simulator->requests()) ops.push_back(r.opcode);
  // Only the changed Kling-Net block is written, followed by the apply command; no other block
  // goes out.
  EXPECT_EQ(ops, (std::vector<int>{OP_WRITE_PORTS2, OP_APPLY}));
  const auto kling = *simulator->block(device, OP_READ_PORTS2);
  // 640 is 0x0280, stored low byte first: 0x80 then 0x02.
  EXPECT_EQ(kling[0], 0x80);
  EXPECT_EQ(kling[1], 0x02);
}

// The window refuses what the CLI refuses, in the same words: a number
// beyond its field's range is named with the range, nothing goes out, and
// the status line claims no write.
TEST_F(DmxFamilyDialogTest, NumbersBeyondTheirFieldsAreRefusedByName) {
  struct Case {
    std::uint32_t typeCode;
    int tab;
    const char* field;
    const char* typed;
    QString warning;
  };
  // Each case types one number past its field's upper bound; both strip families share the Net
  // limit of 127.
  const Case cases[] = {
      {0x80000009, 0, "strip.sub_uni", "300", "Sub-Uni: Please enter an integer between 0 and 255."},
      {0xA0000002, 0, "strip.net", "200", "Net: Please enter an integer between 0 and 127."},
      {0xA0000001, 0, "strip.net", "200", "Net: Please enter an integer between 0 and 127."},
      {0xFF000001, 2, "dmx.address", "70000", "DMX Address: Please enter an integer between 0 and 65535."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    open(c.typeCode);
    // The first Apply writes what the family sets on its own, so the requests cleared below hold
    // only the effect of the bad number.
    apply();  // settles what the family sets on its own
    simulator->clearRequests();
    messages.clear();
    retype(control<QLineEdit>(c.tab, c.field), c.typed);
    apply();
    EXPECT_TRUE(simulator->requests().empty());
    // value() gives an empty string when the list is empty, so a missing warning fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(messages.value(messages.size() - 1), c.warning + " Nothing was written.");
    EXPECT_FALSE(status().contains("Written")) << status().toStdString();
  }
}

// The LED bar's Net is its record's whole byte: 200 is taken there.
TEST_F(DmxFamilyDialogTest, BrisaUniverseNetTakesTheWholeByte) {
  open(0xFF000001);
  // On this family's universe page, Net takes 200 with no warning, where the strip families refuse
  // anything above 127; byte 1 of port block one holds it whole.
  retype(control<QLineEdit>(1, "net"), "200");
  apply();
  EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
  EXPECT_EQ((*simulator->block(device, OP_READ_PORTS1))[1], 200);
}

}  // namespace
}  // namespace tavrik
