// The faults every family's option dialog must refuse or hold back, one
// table over the families each applies to, each dialog opened as the
// window opens it (settings from the factory, the shell around the
// family's pages) on the built-in simulated fleet on loopback. What the
// window says is compared with the model's own words (what the CLI's `set`
// answers), so that the two cannot drift apart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/opcodes.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "factory/device_settings_factory.h"
#include "gui_app.h"
#include "nodes/ui/node_options_dlg.h"
#include "servers/ui/rt5350_options_dlg.h"
#include "servers/ui/server_options_dlg.h"
#include "settings/device_text.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"


namespace tavrik {
namespace {

constexpr std::uint32_t kPavo8 = 0x90000008;
constexpr std::uint32_t kGannet2 = 0x80000002;
constexpr std::uint32_t kGannet8Strip = 0x80000009;
constexpr std::uint32_t kKlingNet = 0x90000031;
constexpr std::uint32_t kRill = 0xA0000002;
constexpr std::uint32_t kLyra = 0xA0000001;
constexpr std::uint32_t kBrisa = 0xFF000001;
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifiModule = 0x80005350;

const std::vector<std::uint32_t> kNodeGroups{kPavo8, kGannet2, kGannet8Strip, kKlingNet, kRill, kLyra, kBrisa};

using Prepare = std::function<void(QDialog&)>;

void choose(QDialog& d, const char* list, int index) { d.findChild<QComboBox*>(list)->setCurrentIndex(index); }

// IP type "Custom IP" (nodes) or a static address (device server): the
// address fields become editable.
const Prepare kCustomIp = [](QDialog& d) { choose(d, "basic.ip_type", 3); };
const Prepare kStaticServer = [](QDialog& d) { choose(d, "basic.address_type", 0); };
const Prepare kNothing = [](QDialog&) {};

void retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// The whole text entered at once, as a paste over it would (the Gannet
// pages rewrite a universe field as each digit comes).
void enter(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  emit edit->textEdited(text);
}

// A key press that types one character, as a keyboard layout would.
void typeCharacter(QWidget* field, const QString& character) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
  QApplication::sendEvent(field, &press);
}

// The problem the model gives for a CLI `set` of the value, after the
// name and "refused: " the CLI puts in front.
QString setRefusal(DeviceSettings& settings, const std::string& name, const std::string& value) {
  const auto refusal = settings.set(name, value);
  if (!refusal) return QStringLiteral("(taken)");
  const std::string text = *refusal;
  return QString::fromStdString(text.substr(text.find("refused: ") + 9));
}

class OptionsDialogFaultTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override {
    std::string error;
    simulator = sim::startOnLoopback(sim::Fleet::builtIn(), link, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), link, link.interfaces);
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) table.append(simulator->record(i));
  }

  // Opens the device of that type as the window does; requests seen from
  // then on are the test's.
  QDialog& open(std::uint32_t typeCode) {
    dialog.reset();  // before the settings it is bound to
    for (std::size_t i = 0; i < table.size(); ++i)
      if (table.at(i).typeCode() == typeCode) device = i;
    settings = makeDeviceSettings(table.at(device), *transport);
    const WarningSink warn = [this](QWidget*, const QString& text) { warnings << text; };
    switch (settingsFamilyOf(typeCode)) {
      case SettingsFamily::Node:
        dialog = std::make_unique<CNodeOptionsDlg>(dynamic_cast<NodeDeviceSettings&>(*settings), warn);
        break;
      case SettingsFamily::WifiModule:
        dialog = std::make_unique<CRT5350OptionsDlg>(dynamic_cast<WifiModuleSettings&>(*settings), askYesNo, warn);
        break;
      case SettingsFamily::SerialServer:
        dialog = std::make_unique<COptionsDlg>(dynamic_cast<ServerDeviceSettings&>(*settings), warn);
        break;
    }
    dialog->openDevice();
    EXPECT_TRUE(test::settled(*dialog));
    dialog->show();
    simulator->clearRequests();
    warnings.clear();
    return *dialog;
  }

  void apply() {
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == "Apply") b->click();
    EXPECT_TRUE(test::settled(*dialog));
  }

  std::vector<int> opcodesSeen() const {
    std::vector<int> ops;
    for (const auto& r : simulator->requests()) ops.push_back(r.opcode);
    return ops;
  }

  // The control of that name on tab, the tab brought forward (pages of
  // one dialog reuse their names).
  template <class W>
  W* onTab(int tab, const char* name) {
    auto* tabs = dialog->findChild<QTabWidget*>();
    tabs->setCurrentIndex(tab);
    return tabs->widget(tab)->findChild<W*>(name);
  }

  QString status() const { return dialog->findChild<QLabel*>("status")->text(); }
  int currentTab() const { return dialog->findChild<QTabWidget*>()->currentIndex(); }

  LinkSettings link;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  std::size_t device = 0;
  std::unique_ptr<DeviceSettings> settings;
  std::unique_ptr<COptionsDialogShell> dialog;
  QStringList warnings;
};

// Apply without an edit writes nothing: no block the user did not touch
// goes out. The strip families alone write their network block once, on
// purpose: the Gannet8-Strip's one set of addresses configures both
// interfaces, and a one-interface controller is sent zeros for the other.
TEST_F(OptionsDialogFaultTest, AnApplyWithoutAnEditWritesNothing) {
  struct Case {
    std::uint32_t type;
    std::vector<int> first;  // what the first Apply sends
  };
  std::vector<Case> cases;
  for (const std::uint32_t type : kNodeGroups) cases.push_back({type, {}});
  for (Case& c : cases)
    if (c.type == kGannet8Strip || c.type == kRill || c.type == kLyra) c.first = {OP_WRITE_NETWORK, OP_APPLY};
  cases.push_back({kSorrel, {}});
  cases.push_back({kWifiModule, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    open(c.type);
    apply();
    EXPECT_EQ(opcodesSeen(), c.first);
    simulator->clearRequests();
    apply();
    EXPECT_EQ(opcodesSeen(), std::vector<int>{});
    EXPECT_EQ(status(), "Nothing changed");
  }
}

// One edit writes its own block and no other.
TEST_F(OptionsDialogFaultTest, AnEditWritesOnlyItsBlock) {
  struct Case {
    std::uint32_t type;
    const char* field;
    std::vector<int> sent;
  };
  std::vector<Case> cases;
  for (const std::uint32_t type : kNodeGroups) cases.push_back({type, "basic.device_name", {OP_WRITE_NETWORK, OP_APPLY}});
  cases.push_back({kSorrel, "basic.device_name", {OP_WRITE_NETWORK}});
  cases.push_back({kSorrel, "wireless.ssid", {OP_WRITE_PORTS1}});
  cases.push_back({kWifiModule, "basic.subnet_mask", {OP_WRITE_NETWORK}});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.field);
    open(c.type);
    retype(dialog->findChild<QLineEdit*>(c.field), c.type == kWifiModule ? "255.255.0.0" : "Renamed");
    apply();
    EXPECT_EQ(opcodesSeen(), c.sent);
  }
}

// A half-typed address is refused by the field's name, in the CLI's words:
// its tab forward, the field focused, nothing sent, its text kept.
TEST_F(OptionsDialogFaultTest, AHalfTypedAddressIsRefusedByNameInEveryFamily) {
  struct Case {
    std::uint32_t type;
    Prepare prepare;
    int tab;
    const char* field;
    std::string setting;  // the CLI's name
  };
  std::vector<Case> cases;
  for (const std::uint32_t type : kNodeGroups) cases.push_back({type, kCustomIp, 0, "NodeA.localIp", "basic.nodeA.ip"});
  cases.push_back({kPavo8, kCustomIp, 0, "NodeB.gateway", "basic.nodeB.gateway"});
  cases.push_back({kGannet2,
                   [](QDialog& d) {
                     choose(d, "port1.mode", 0);  // "Input": unicast offered
                     d.findChild<QCheckBox*>("port1.unicast")->click();
                   },
                   1, "port1.unicastIp", "nodeA.port1.unicast_ip"});
  cases.push_back({kSorrel, kStaticServer, 0, "basic.gateway", "basic.gateway"});
  cases.push_back({kWifiModule, kNothing, 0, "basic.ip", "basic.ip"});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.field);
    QDialog& d = open(c.type);
    c.prepare(d);
    simulator->clearRequests();
    auto* field = d.findChild<QLineEdit*>(c.field);
    ASSERT_TRUE(field);
    retype(field, "10.1.2.");
    d.findChild<QTabWidget*>()->setCurrentIndex(d.findChild<QTabWidget*>()->count() - 1);
    apply();

    EXPECT_EQ(opcodesSeen(), std::vector<int>{});
    EXPECT_EQ(field->text(), "10.1.2.");
    EXPECT_EQ(currentTab(), c.tab);
    EXPECT_EQ(d.focusWidget(), field);
    EXPECT_EQ(warnings, QStringList{setRefusal(*settings, c.setting, "10.1.2.") + ". Nothing was written."});
  }
}

// A character the device cannot hold is refused as it is typed, in the
// codec's words; the field keeps its text and nothing is written.
TEST_F(OptionsDialogFaultTest, TextBeyondLatin1IsRefusedAsItIsTyped) {
  struct Case {
    std::uint32_t type;
    int tab;
    const char* field;
  };
  std::vector<Case> cases;
  for (const std::uint32_t type : kNodeGroups) cases.push_back({type, 0, "basic.device_name"});
  cases.push_back({kSorrel, 0, "basic.device_name"});
  cases.push_back({kSorrel, 1, "wireless.ssid"});
  std::string problem;
  ASSERT_FALSE(deviceTextFromUtf8("→", &problem));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.field);
    QDialog& d = open(c.type);
    d.findChild<QTabWidget*>()->setCurrentIndex(c.tab);
    auto* field = d.findChild<QLineEdit*>(c.field);
    const QString before = field->text();
    field->end(false);
    typeCharacter(field, QStringLiteral("é"));  // Latin-1: taken
    typeCharacter(field, QStringLiteral("→"));
    EXPECT_EQ(field->text(), before + QStringLiteral("é"));
    EXPECT_EQ(status(), field->accessibleName() + ": " + QString::fromStdString(problem) + ". Nothing was written.");
    EXPECT_FALSE(field->accessibleName().isEmpty());
    EXPECT_EQ(opcodesSeen(), std::vector<int>{});
  }
}

// A number beyond its field is refused where the CLI refuses it, and the
// status line carries the CLI's words; nothing goes out. (The Art-Net
// pages, the strip group, the Kling-Net and LED bar pages have theirs in
// node_dialog_test and dmx_family_dialog_test.)
TEST_F(OptionsDialogFaultTest, ANumberBeyondItsRangeIsRefusedInTheCliWords) {
  struct Case {
    std::uint32_t type;
    int tab;
    const char* field;
    std::string setting;
    const char* typed;
  };
  const Case cases[] = {
      {kGannet2, 1, "port2.frameRate", "nodeA.port2.frame_rate", "99"},
      {kSorrel, 3, "mode.tcp_server.local_port", "mode.tcp_server.local_port", "70000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    QDialog& d = open(c.type);
    if (c.type == kSorrel) choose(d, "mode.operation_mode", 1);
    auto* field = onTab<QLineEdit>(c.tab, c.field);
    ASSERT_TRUE(field);
    retype(field, c.typed);
    apply();
    EXPECT_EQ(opcodesSeen(), std::vector<int>{});
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_TRUE(status().contains(setRefusal(*settings, c.setting, c.typed))) << status().toStdString();
  }
}

// Two outputs brought onto one universe are named as the model names them
// (a warning: Apply still writes what the user chose). The Art-Net pages
// have theirs in node_dialog_test.
TEST_F(OptionsDialogFaultTest, OutputsSharingAUniverseAreNamedWithTheModelsWarning) {
  struct Case {
    std::uint32_t type;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {kGannet2, "port1.universe", "port2.universe"},
      {kGannet8Strip, "port1.universe", "port2.universe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    open(c.type);
    onTab<QComboBox>(1, "port1.mode")->setCurrentIndex(1);  // both "Output"
    onTab<QComboBox>(1, "port2.mode")->setCurrentIndex(1);
    EXPECT_TRUE(settings->warnings().empty());
    enter(onTab<QLineEdit>(1, c.from), "17");
    EXPECT_TRUE(settings->warnings().empty());
    enter(onTab<QLineEdit>(1, c.to), "17");
    ASSERT_EQ(settings->warnings().size(), 1u);
    EXPECT_EQ(status().toStdString(), settings->warnings().front());
    apply();
    EXPECT_FALSE(opcodesSeen().empty());
  }
}

}  // namespace
}  // namespace tavrik
