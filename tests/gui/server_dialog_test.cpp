// The serial device server and Wi-Fi module dialogs wired to their models
// and the simulator: texts, tabs, masked keys, edits reaching the device,
// a second opening showing them, and failures in the status line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "dialog_fit.h"
#include "gui_app.h"
#include "servers/ui/rt5350_options_dlg.h"
#include "servers/ui/server_options_dlg.h"
#include "shell/family_dialogs.h"
#include "shell/language.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"


namespace tavrik {
namespace {

// The type codes are the ones the fleet below builds, in this order. The tests select devices by
// index: 0 the serial server, 1 the unclaimed code, 2 the Wi-Fi module.
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kUnknown = 0x12345678;
constexpr std::uint32_t kWifiModule = 0x80005350;

sim::Fleet fleet() {
  sim::Fleet f;
  // Counts up once per device and gives each device its MAC ending, address and name, so the first
  // device is device-1 at 192.168.1.21.
  std::uint8_t last = 1;
  for (const std::uint32_t type : {kSorrel, kUnknown, kWifiModule}) {
    sim::DeviceIdentity id;
    id.typeCode = type;
    const std::uint8_t mac[6] = {0x00, 0x0A, 0xFF, 0x10, 0x20, last};
    std::memcpy(id.mac, mac, 6);
    const std::uint8_t ip[4] = {192, 168, 1, static_cast<std::uint8_t>(20 + last)};
    std::memcpy(id.ip, ip, 4);
    id.name = "device-" + std::to_string(last++);
    f.devices.push_back(sim::SimDevice::fromIdentity(id));
  }
  return f;
}

// Finds a button by its shown text, so a renamed or translated button makes this return nullptr.
QPushButton* button(QWidget& dialog, const QString& text) {
  for (auto* b : dialog.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// The dialog's status line. The tests read refusals and the results of writes here.
QString status(QWidget& dialog) { return dialog.findChild<QLabel*>("status")->text(); }

// The texts of the dialog that are not the device's data (those are in
// its fields): title, tabs, labels, group titles, buttons, list entries,
// on every page and sub-page.
QStringList ownTexts(QDialog& dialog) {
  // The window title comes first, then every tab, label, group title, button and list entry.
  // Hidden sub-pages are included because findChildren walks every descendant, shown or not.
  QStringList texts{dialog.windowTitle()};
  const auto* tabs = dialog.findChild<QTabWidget*>();
  for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const auto* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
  for (const auto* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
  for (const auto* list : dialog.findChildren<QComboBox*>())
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

// Keeps each text that has at least one Han character. An empty result means the dialog shows no
// Chinese.
QStringList withChinese(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts)
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; })) found << text;
  return found;
}

// Each test starts its own simulated fleet on loopback, with a transport and a device table filled
// from the simulator's records.
class ServerDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override {
    std::string error;
    simulator = sim::startOnLoopback(fleet(), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings, settings.interfaces);
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) table.append(simulator->record(i));
  }

  // Selects the device in the table, builds a fresh model and dialog, and reads the device.
  // Requests are cleared only after the reads settle, so the tests see only what the dialog sends
  // from then on.
  COptionsDlg& openServer(int device) {
    table.setSelectedIndex(device);
    serverModel = std::make_unique<ServerDeviceSettings>(*table.selected(), *transport);
    serverDialog = std::make_unique<COptionsDlg>(*serverModel, recordWarning());
    serverDialog->openDevice();
    EXPECT_TRUE(test::settled(*serverDialog));
    serverDialog->show();
    simulator->clearRequests();
    return *serverDialog;
  }

  // Always opens device 2, the Wi-Fi module. Its yes/no callback records each question and answers
  // with the fixture's answer field.
  CRT5350OptionsDlg& openWifi() {
    table.setSelectedIndex(2);
    wifiModel = std::make_unique<WifiModuleSettings>(*table.selected(), *transport);
    wifiDialog = std::make_unique<CRT5350OptionsDlg>(*wifiModel, [this](QWidget*, const QString& text) {
      questions << text;
      return answer;
    }, recordWarning());
    wifiDialog->openDevice();
    EXPECT_TRUE(test::settled(*wifiDialog));
    wifiDialog->show();
    simulator->clearRequests();
    return *wifiDialog;
  }

  // Collects each warning the dialog raises, in order, so a test can compare the whole list.
  WarningSink recordWarning() {
    return [this](QWidget*, const QString& text) { warnings << text; };
  }

  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  std::unique_ptr<ServerDeviceSettings> serverModel;
  std::unique_ptr<COptionsDlg> serverDialog;
  std::unique_ptr<WifiModuleSettings> wifiModel;
  std::unique_ptr<CRT5350OptionsDlg> wifiDialog;
  QStringList questions;
  QStringList warnings;
  // Starts as "no", so a restore is declined until a test sets it to true.
  bool answer = false;  // to every question
};

// Looks up the settings family of both the serial server type and the unknown code, and each has a
// dialog registered. The unknown code has no family of its own.
TEST_F(ServerDialogTest, EveryUnclaimedTypeAndTheWifiModuleHaveTheirDialogRegistered) {
  FamilyRegistry registry;
  ExchangeWorker worker;
  registerFamilyDialogs(registry, worker);
  EXPECT_NE(registry.find(settingsFamilyOf(kSorrel)), nullptr);
  EXPECT_NE(registry.find(settingsFamilyOf(kUnknown)), nullptr);
  EXPECT_NE(registry.find(settingsFamilyOf(kWifiModule)), nullptr);
}

TEST_F(ServerDialogTest, TheServerDialogCarriesItsTextsAndShowsTheDevice) {
  COptionsDlg& d = openServer(0);
  EXPECT_EQ(d.windowTitle(), "Parameter settings");
  auto* tabs = d.findChild<QTabWidget*>();
  QStringList titles;
  for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
  EXPECT_EQ(titles, (QStringList{"Basic settings", "Wireless settings", "Serial port settings", "Operation mode"}));
  for (const char* text : {"Confirm", "Apply", "Cancel"}) EXPECT_NE(button(d, text), nullptr) << text;
  EXPECT_EQ(status(d), "");
  EXPECT_EQ(d.findChild<QLineEdit*>("basic.device_name")->text(), "device-1");
  // The MAC comes from the fleet's bytes, shown as upper-case hex joined by hyphens.
  EXPECT_EQ(d.findChild<QLineEdit*>("info.lanMac")->text(), "00-0A-FF-10-20-01");
  EXPECT_EQ(d.findChild<QComboBox*>("serial.baud_rate")->currentText(), "115200");
  auto* passphrase = d.findChild<QLineEdit*>("wireless.wpa2.passphrase");
  EXPECT_EQ(passphrase->echoMode(), QLineEdit::Password);
  // The show_secret check box beside the passphrase switches it from masked to plain text.
  passphrase->parentWidget()->findChild<QCheckBox*>("show_secret")->setChecked(true);
  EXPECT_EQ(passphrase->echoMode(), QLineEdit::Normal);
}

// A technician reads one language: in English no text of the dialogs is
// Chinese.
TEST_F(ServerDialogTest, InEnglishTheDialogsShowNoChineseText) {
  // The guard lives until the end of the test, so both dialogs open under the English translation.
  const test::TranslationGuard guard;
  ASSERT_TRUE(applyLanguage(LanguageChoice::English));
  EXPECT_EQ(withChinese(ownTexts(openServer(0))).join(" | ").toStdString(), "");
  EXPECT_EQ(withChinese(ownTexts(openWifi())).join(" | ").toStdString(), "");
}

TEST_F(ServerDialogTest, TheDialogsShowTheirTextsWholeInBothLanguages) {
  const test::TranslationGuard guard;
  for (const LanguageChoice language : {LanguageChoice::English, LanguageChoice::Chinese}) {
    SCOPED_TRACE(language == LanguageChoice::Chinese ? "zh" : "en");
    ASSERT_TRUE(applyLanguage(language));
    // cutTexts must find nothing cut short, on both dialogs and in each language.
    EXPECT_EQ(test::cutTexts(openServer(0)), QStringList());
    EXPECT_EQ(test::cutTexts(openWifi()), QStringList());
  }
}

// Uses the unknown code to show that it gets the full server dialog. An Apply before any edit
// sends nothing and says so in the status line.
TEST_F(ServerDialogTest, AnEditReachesTheDeviceAndASecondOpeningShowsIt) {
  COptionsDlg& d = openServer(1);  // the unknown type code
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "Nothing changed");
  EXPECT_TRUE(simulator->requests().empty());
  d.findChild<QComboBox*>("serial.parity")->setCurrentIndex(2);  // "EVEN"
  auto* mode = d.findChild<QComboBox*>("mode.operation_mode");
  // Index 3 is "UDP mode". The stacked page under the list switches to the CUdpSettings page at
  // once, before anything is written.
  mode->setCurrentIndex(3);  // "UDP mode"
  EXPECT_EQ(mode->parentWidget()->findChild<QStackedWidget*>()->currentWidget()->objectName(), "CUdpSettings");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(status(d), "Written: serial port, operation mode");
  std::vector<int> ops;
  for (const auto& r : simulator->requests()) ops.push_back(r.opcode);
  // Two writes, one per changed block, in the order the status line names them.
  EXPECT_EQ(ops, (std::vector<int>{9, 10}));
  button(d, "Confirm")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_FALSE(d.isVisible());

  // A fresh model and dialog read the device again, so the edits show only if the simulator really
  // stored them.
  COptionsDlg& again = openServer(1);
  EXPECT_EQ(again.findChild<QComboBox*>("serial.parity")->currentText(), "EVEN");
  EXPECT_EQ(again.findChild<QComboBox*>("mode.operation_mode")->currentText(), "UDP mode");
  auto* modePage = again.findChild<QComboBox*>("mode.operation_mode")->parentWidget();
  EXPECT_EQ(modePage->findChild<QStackedWidget*>()->currentWidget()->objectName(), "CUdpSettings");
}

// The fault set on device 0 makes it refuse the write. Confirm stays open, and the status line
// names both the button and the block that failed.
TEST_F(ServerDialogTest, ARefusedWriteIsNamedAndKeepsConfirmOpen) {
  COptionsDlg& d = openServer(0);
  sim::DeviceFaults faults;
  faults.writeStatus1 = true;
  simulator->setFaults(0, faults);
  d.findChild<QComboBox*>("serial.stop_bits")->setCurrentIndex(1);
  button(d, "Confirm")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(status(d), "Confirm: serial port: refused");
}

// Selects all, deletes, then types key by key, so the field's edit handling sees each keystroke as
// a user's would.
void retype(QLineEdit* field, const QString& text) {
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

// What the model refuses, the window refuses in the same words: the tab
// brought forward, the named warning, nothing sent, the text left as typed.
TEST_F(ServerDialogTest, FieldsTheModelRefusesAreNamedAndNothingIsWritten) {
  // tab is the page that must come forward; prepare makes the field editable or brings its page
  // into view. The WEP case picks key size and format index 1, which asks for 26 hex digits, so
  // the 10 characters typed are refused.
  struct Case {
    int tab;
    std::function<void(COptionsDlg&)> prepare;
    const char* field;
    const char* typed;
    const char* warning;
  } cases[] = {
      {0, [](auto& d) { d.template findChild<QComboBox*>("basic.address_type")->setCurrentIndex(0); }, "basic.ip",
       "10.7.0", "Local IP address: \"10.7.0\" is not a complete address. Nothing was written."},
      {0, [](auto& d) { d.template findChild<QComboBox*>("basic.address_type")->setCurrentIndex(0); }, "basic.gateway",
       "10.7.0.", "Default gateway: \"10.7.0.\" is not a complete address. Nothing was written."},
      {3, [](auto& d) { d.template findChild<QComboBox*>("mode.operation_mode")->setCurrentIndex(1); },
       "mode.tcp_server.local_port", "70000", "TCP local port: 70000 is not between 0 and 65535. Nothing was written."},
      {3, [](auto& d) { d.template findChild<QComboBox*>("mode.operation_mode")->setCurrentIndex(1); },
       "mode.tcp_server.keep_alive", "150",
       "TCP server mode TCP keep-alive time: 150 is not between 0 and 99. Nothing was written."},
      {1, [](auto& d) { d.template findChild<QComboBox*>("wireless.security")->setCurrentIndex(3); },
       "wireless.wpa2.passphrase", "abc",
       "Passphrase: must be 8 to 63 characters, or 64 hexadecimal digits (3 given). Nothing was written."},
      {1,
       [](auto& d) {
         d.template findChild<QComboBox*>("wireless.security")->setCurrentIndex(1);
         d.template findChild<QComboBox*>("wireless.wep.key_size")->setCurrentIndex(1);
         d.template findChild<QComboBox*>("wireless.wep.key_format")->setCurrentIndex(1);
       },
       "wireless.wep.key1", "AABBCCDDEE",
       "WEP key 1: must be 26 hexadecimal digits (10 characters given). Nothing was written."},
  };
  // Warnings are cleared and the dialog reopened for each case, so each case expects exactly one
  // warning.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    warnings.clear();
    COptionsDlg& d = openServer(0);
    c.prepare(d);
    auto* field = d.findChild<QLineEdit*>(c.field);
    retype(field, c.typed);
    // Moves to tab 2 before Apply, so a refusal must bring its own tab (0, 1 or 3) back.
    d.findChild<QTabWidget*>()->setCurrentIndex(2);
    button(d, "Apply")->click();
    EXPECT_TRUE(test::settled(d));
    EXPECT_EQ(warnings, QStringList{QString::fromUtf8(c.warning)});
    EXPECT_EQ(d.findChild<QTabWidget*>()->currentIndex(), c.tab);
    EXPECT_TRUE(simulator->requests().empty());
    EXPECT_EQ(field->text(), c.typed);
    // Confirm meets the same refusal: the dialog stays open and still nothing is sent.
    button(d, "Confirm")->click();
    EXPECT_TRUE(test::settled(d));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(simulator->requests().empty());
  }
}

// The module's address field is refused under its own label, "Local IP", and keeps the half-typed
// text.
TEST_F(ServerDialogTest, AHalfTypedModuleAddressIsRefusedByName) {
  CRT5350OptionsDlg& d = openWifi();
  auto* ip = d.findChild<QLineEdit*>("basic.ip");
  retype(ip, "192.168.1.");
  button(d, "Apply")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_EQ(warnings, QStringList{"Local IP: \"192.168.1.\" is not a complete address. Nothing was written."});
  EXPECT_TRUE(simulator->requests().empty());
  EXPECT_EQ(ip->text(), "192.168.1.");
}

// The module's name field is read-only and its serial field hidden. Only the mask is edited, and
// Confirm writes it and closes the dialog.
TEST_F(ServerDialogTest, TheWifiModuleWritesItsMaskAndRestoresDefaults) {
  CRT5350OptionsDlg& d = openWifi();
  EXPECT_EQ(d.windowTitle(), "Parameter settings");
  EXPECT_EQ(d.findChild<QTabWidget*>()->tabText(0), "Basic Settings");
  EXPECT_TRUE(d.findChild<QLineEdit*>("basic.device_name")->isReadOnly());
  EXPECT_FALSE(d.findChild<QLineEdit*>("info.serial")->isVisible());
  EXPECT_TRUE(d.findChild<QLabel*>("note")->text().startsWith("This page is a temporary configuration"));
  auto* mask = d.findChild<QLineEdit*>("basic.subnet_mask");
  mask->selectAll();
  QTest::keyClicks(mask, "255.255.0.0");
  button(d, "Confirm")->click();
  EXPECT_TRUE(test::settled(d));
  EXPECT_FALSE(d.isVisible());
  const auto block = simulator->block(2, OP_READ_NETWORK);
  ASSERT_TRUE(block);
  // Byte 42 of the simulator's network block is 0 after the mask write. After the restore below it
  // reads 255 again.
  EXPECT_EQ((*block)[42], 0);

  CRT5350OptionsDlg& again = openWifi();
  EXPECT_EQ(again.findChild<QLineEdit*>("basic.subnet_mask")->text(), "255.255.0.0");
  // With the answer "no" the question is still asked, but no request goes out.
  button(again, "Default")->click();
  EXPECT_TRUE(test::settled(again));
  EXPECT_EQ(questions.size(), 1);
  EXPECT_TRUE(simulator->requests().empty()) << "No sends nothing";
  // With "yes" the restore is sent, then the module is read again. The mask field shows the
  // restored value without reopening.
  answer = true;
  button(again, "Default")->click();
  EXPECT_TRUE(test::settled(again));
  ASSERT_EQ(questions.size(), 2);
  EXPECT_TRUE(questions[1].startsWith("Restore the factory settings of ")) << questions[1].toStdString();
  EXPECT_EQ(status(again), "Default: factory settings restored");
  EXPECT_EQ((*simulator->block(2, OP_READ_NETWORK))[42], 255);
  ASSERT_EQ(simulator->requests().size(), 3u) << "the restore, then the module read again";
  EXPECT_EQ(simulator->requests()[0].opcode, OP_RESTORE_DEFAULTS);
  EXPECT_EQ(again.findChild<QLineEdit*>("basic.subnet_mask")->text(), "255.255.255.0");
  // The outcome's pane text puts the given name, here "m", in front of the result.
  EXPECT_EQ(again.outcome().paneText("m"), "m: factory settings restored.\n");
}

}  // namespace
}  // namespace tavrik
