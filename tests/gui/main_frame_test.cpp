// The main window wired to the real search, transport and list, against
// simulated devices on loopback.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QDialog>
#include <QTreeWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "core/clock.h"
#include "core/request.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "shell/background_search.h"
#include "shell/caption_strip.h"
#include "shell/commands.h"
#include "shell/device_list.h"
#include "shell/device_texts.h"
#include "shell/ip_search_dialog.h"
#include "shell/main_frame.h"
#include "shell/preview_pane.h"
#include "shell/search_dialog.h"
#include "sitefile/ui/address_dialog.h"
#include "sitefile/ui/address_rules_form.h"
#include "sitefile/site_json.h"
#include "sitefile/ui/site_compare_dialog.h"
#include "temp_folder.h"
#include "widgets/ip_address_edit.h"
#include "sim/default_blocks.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"

namespace tavrik {
namespace {

// Tests a CMainFrame wired to real UDP searching against three simulated devices on loopback,
// checking its table, shown cells, preview pane and action states. The MainFrameTest fixture
// starts the simulator and a transport in SetUp, and makeFrame builds the window with callbacks
// that record its messages, opened addresses, questions and chosen files into fixture fields for
// the tests to read. SilentTransport records every request and never answers, so a test can see
// what was sent without a device replying. A modal dialog blocks the call that opens it, so tests
// queue a timer before that call to read and close the dialog from inside its event loop. Fields
// such as settings, answer and chosenFile are read by the window when it uses them, so tests set
// them before building the frame or triggering the action.
sim::DeviceIdentity identity(std::uint32_t typeCode, std::uint8_t macLast, std::array<std::uint8_t, 4> ip,
                             const char* name) {
  sim::DeviceIdentity id;
  id.typeCode = typeCode;
  // Only the last MAC byte differs between devices, which keeps each device's MAC distinct; 0x3C
  // shows as 00:0A:FF:10:20:3C in the first listed row below.
  const std::uint8_t mac[6] = {0x00, 0x0A, 0xFF, 0x10, 0x20, macLast};
  std::memcpy(id.mac, mac, 6);
  std::memcpy(id.ip, ip.data(), 4);
  id.name = name;
  id.description = std::string("desc ") + name;
  id.net = 0x01;
  id.subUni = 0x23;
  id.uniCount = 4;
  return id;
}

// Three devices whose sorted order differs from their order of arrival.
sim::Fleet threeDevices() {
  sim::Fleet fleet;
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(0x90000008, 0x3B, {192, 168, 1, 2}, "alpha")));
  // beta carries the unknown type code, and its type cell is expected to be empty in the first
  // test.
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(sim::kUnknownTypeCode, 0x3C, {192, 168, 2, 1}, "beta")));
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(0x80000004, 0x3D, {10, 0, 0, 3}, "gamma")));
  return fleet;
}

// A transport whose device never answers, for rules that need no device.
// Asked from the window's exchange worker, read from the test's thread.
class SilentTransport : public Transport {
 public:
  // The window's exchange worker calls this, so the copy of the request is taken under the lock;
  // returning -1 makes every exchange end with no reply.
  int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t>, int) override {
    std::lock_guard lock(mutex_);
    sent_.emplace_back(request.begin(), request.end());
    return -1;
  }
  // Returns a copy under the lock, so the test thread can read while the worker may still append.
  std::vector<std::vector<std::uint8_t>> sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::vector<std::uint8_t>> sent_;
};

class MainFrameTest : public ::testing::Test {
 protected:
  // A QApplication must exist before any widget is built; ensureApplication makes at most one for
  // the whole program.
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override {
    std::string error;
    simulator = sim::startOnLoopback(threeDevices(), settings, 0, &error);
    // A failed ASSERT in SetUp ends the test before its body runs, so no test uses a missing
    // simulator.
    ASSERT_TRUE(simulator) << error;
    // Port 0 leaves the search socket's port to the system; tests that need a held port set
    // searchPort themselves before makeFrame.
    settings.searchPort = 0;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings,
                                               settings.interfaces);
  }

  CMainFrame& makeFrame(Transport& through) {
    // Assigning builds the new window before the old one is destroyed; tests that must have the
    // old one gone first call frame.reset() themselves.
    frame = std::make_unique<CMainFrame>(Workbench{
        .table = table,
        .transport = through,
        .sockets = systemSocketLayer(),
        .settings = settings,
        .families = families,
        .messages = [this](QWidget*, const QString& text) { messages << text; },
        .openUrl = [this](const std::string& url) { urls.push_back(url); },
        .searchSeconds = 1,
        .ask = [this](QWidget*, const QString& text) {
          // The question is recorded and the current value of answer is returned, so a test can
          // flip answer between two triggers.
          questions << text;
          return answer;
        },
        .localSubnets = [] { return std::vector<Subnet>{}; },
        .chooseFile = [this](QWidget*, const QString&, const QString&) { return chosenFile; },
    });
    return *frame;
  }
  CMainFrame& makeFrame() { return makeFrame(*transport); }

  CConfigurationListCtrl& list() { return *frame->deviceList(); }
  // Reads the text as shown, so row numbers follow the list's sort and filter rather than the
  // table's order.
  QString cell(int row, int column) { return list().shownCellText(row, column); }
  QString paneText() { return frame->previewPane()->edit()->toPlainText(); }
  void selectRow(int row) { list().selectRow(row); }

  // Closes the search dialog as soon as it runs, as Stop would.
  static void stopSearchAtOnce() {
    // A zero-delay timer fires on the next event-loop turn, which comes inside the search dialog's
    // own modal loop, so this must be called just before the call that opens the dialog.
    QTimer::singleShot(0, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
  }

  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  FamilyRegistry families;
  QStringList messages;
  QStringList questions;
  // Defaults to yes, so questions the window asks are accepted unless a test sets it to false.
  bool answer = true;
  QString chosenFile;  // what the file chooser answers
  std::vector<std::string> urls;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameTest, SearchListsTheDevicesSortedAndReportsTheCount) {
  makeFrame().broadcastSearch();

  ASSERT_EQ(table.size(), 3u);
  ASSERT_EQ(list().shownRowCount(), 3);
  // Nine columns: the record's eight are checked one by one below, and column kLastSeenColumn
  // reads "now" for a device that just answered.
  ASSERT_EQ(list().model()->columnCount(), 9) << "the record's eight, then Last seen";
  EXPECT_EQ(cell(0, kLastSeenColumn), "now");
  const QStringList firstRow = {"1", "", "00:0A:FF:10:20:3C", "192.168.2.1",
                                "beta", " 292 ( 01-2-3 )", "4", "desc beta"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(cell(0, c), firstRow[c]) << "column " << c;
  EXPECT_EQ(cell(1, 3), "192.168.1.2");
  EXPECT_EQ(cell(1, 1), "Pavo-DMX8");
  EXPECT_EQ(cell(2, 3), "10.0.0.3");
  EXPECT_EQ(cell(2, 0), "3");
  // The pane text is compared exactly, wording included, with one line per message after the
  // heading.
  EXPECT_EQ(paneText(), "--Information--\n3 Device(s) is Finded.\n");
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFrameTest, StopAtOnceEmptiesTheTableAfterAnEarlierSearch) {
  makeFrame().broadcastSearch();
  ASSERT_EQ(list().shownRowCount(), 3);

  // Queued before the search so that it closes the search dialog at once; the earlier three rows
  // are then dropped rather than kept.
  stopSearchAtOnce();
  frame->broadcastSearch();

  EXPECT_TRUE(table.empty());
  EXPECT_EQ(list().shownRowCount(), 0);
  EXPECT_EQ(paneText(), "--Information--\n0 Device(s) is Finded.\n");
}

TEST_F(MainFrameTest, ASearchSocketThatCannotBeCreatedIsReportedOnceAndTheOthersSearch) {
  // A socket on 127.0.0.1 holds the search port, so only 127.0.0.2 can search.
  auto holder = systemSocketLayer().openUdp("127.0.0.1", 0);
  ASSERT_NE(holder, nullptr);
  settings.searchPort = holder->localEndpoint().port;
  settings.interfaces = {"127.0.0.1", "127.0.0.2"};
  makeFrame().broadcastSearch();

  // The failed socket gives exactly one message even though the search goes on through the other
  // interface.
  EXPECT_EQ(messages, QStringList{"Can not create Search Socket!"});
  EXPECT_EQ(table.size(), 3u);
}

TEST_F(MainFrameTest, ConfigIsEnabledOnlyWhileARowIsSelected) {
  makeFrame().broadcastSearch();
  QAction* config = frame->action(command::kConfig);
  EXPECT_FALSE(config->isEnabled());
  QAction* restore = frame->action(command::kRestoreSettings);  // follows the selection too
  EXPECT_FALSE(restore->isEnabled());
  selectRow(1);
  EXPECT_TRUE(config->isEnabled());
  EXPECT_TRUE(restore->isEnabled());
  list().clearSelection();
  EXPECT_FALSE(config->isEnabled());
  EXPECT_FALSE(restore->isEnabled());
  selectRow(1);
  stopSearchAtOnce();
  // Selecting row 1 before the stopped search shows that rebuilding the list drops the selection
  // and with it Config.
  frame->broadcastSearch();  // the rebuilt list has no selection
  EXPECT_FALSE(config->isEnabled());
  // Web Config stays enabled without a selection; the next test shows that triggering it then
  // opens nothing.
  EXPECT_TRUE(frame->action(command::kWebConfig)->isEnabled());
  // IP Search, Clear and the site file's Import and Export work with or without a selection.
  for (int live : {command::kIpSearch, command::kClearAllDevices, command::kImport, command::kExport})
    EXPECT_TRUE(frame->action(live)->isEnabled()) << live;
}

TEST_F(MainFrameTest, WebConfigOpensTheSelectedDevicesAddressAndNothingWithoutSelection) {
  makeFrame().broadcastSearch();
  frame->action(command::kWebConfig)->trigger();
  EXPECT_TRUE(urls.empty());
  selectRow(2);
  frame->action(command::kWebConfig)->trigger();
  EXPECT_EQ(urls, std::vector<std::string>{"http://10.0.0.3"});
}

// Table of n copies of one record, listed.
void fillList(DeviceTable& table, CConfigurationListCtrl& list, std::size_t n) {
  // Every appended record is the same default record with only its first address byte set to 10;
  // rebuild makes the list show the new rows.
  SummaryInfo info;
  info.bytes[record::kIp] = 10;
  for (std::size_t i = 0; i < n; ++i) table.append(info);
  list.rebuild();
}

TEST_F(MainFrameTest, AboveThreeHundredRowsNoDialogOpens) {
  SilentTransport silent;
  int opened = 0;
  // Registered under settingsFamilyOf(0) for the records fillList makes; it counts how often the
  // window opens a dialog instead of opening one.
  families.add(settingsFamilyOf(0), [&](QWidget*, const DeviceTable&, Transport&) {
    ++opened;
    return std::string();
  });
  // 300 and 301 rows sit on each side of the limit: at 300 the action and the double-click both
  // open the dialog (two opens), at 301 each gives the broadcast-storm message instead (two
  // messages).
  for (std::size_t rows : {300u, 301u}) {
    SCOPED_TRACE(rows);
    opened = 0;
    messages.clear();
    table.clear();
    // Each round builds a new window over a cleared table and a fresh count, through the silent
    // transport so nothing answers.
    makeFrame(silent);
    fillList(table, list(), rows);
    selectRow(7);
    frame->action(command::kConfig)->trigger();
    // A double-click on the selected row takes the same road.
    const QRect rect = list().visualRect(list().model()->index(7, 0));
    // The double-click lands at the centre of row 7 as the view draws it, which must reach the
    // same path as the Config action.
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(table.selectedIndex(), 7);
    if (rows == 300) {
      EXPECT_EQ(opened, 2);
      EXPECT_TRUE(messages.isEmpty());
    } else {
      EXPECT_EQ(opened, 0);
      EXPECT_EQ(messages, QStringList(2, broadcastStormText()));
    }
  }
}

TEST_F(MainFrameTest, AfterTheDialogClosesTheRowShowsTheDevicesNewAddress) {
  makeFrame().broadcastSearch();
  ASSERT_EQ(cell(0, 4), "beta");
  // The dialog writes a network block with a new address, as a user would.
  families.add(SettingsFamily::SerialServer, [this](QWidget*, const DeviceTable& t, Transport& through) {
    // Takes simulator device 1, beta, and its current network block, then writes it back with only
    // the address changed, through the transport the window hands the dialog.
    auto block = *simulator->block(1, OP_READ_NETWORK);
    const std::uint8_t newIp[4] = {172, 16, 5, 9};
    std::memcpy(block.data() + sim::any_net::kIp, newIp, 4);
    std::array<std::uint8_t, 256> reply{};
    through.SendRequest(buildWriteRequest(OP_WRITE_NETWORK, t.selected()->key(), block), reply, 3000);
    return std::string("beta (192.168.1.2): written network.\n");
  });
  selectRow(0);
  frame->configSelectedDevice();
  // The string the dialog returns is what the pane shows after the heading.
  EXPECT_EQ(paneText(), "--Information--\nbeta (192.168.1.2): written network.\n") << "what the dialog wrote";

  // The row is asked for again in the background.
  EXPECT_TRUE(QTest::qWaitFor([&] { return table.at(0).ipText() == "172.16.5.9"; }, 60000));
  EXPECT_EQ(table.at(0).ipText(), "172.16.5.9");
  EXPECT_EQ(cell(0, 3), "172.16.5.9");
  EXPECT_EQ(cell(0, 0), "1");
  // The changed row keeps its place and the selection stays on it; the list is not sorted again.
  EXPECT_EQ(cell(1, 3), "192.168.1.2");  // not re-sorted
  EXPECT_EQ(list().selectedRow(), 0);
}

// Address Devices on the selected rows: the dialog writes, and the rows of
// the written devices show what they now answer; the pane says each one.
TEST_F(MainFrameTest, AddressDevicesRewritesTheWrittenRowsAndTellsThePane) {
  makeFrame().broadcastSearch();
  QAction* address = nullptr;
  // The action is found by its shown text, ellipsis included, so a change of that text makes this
  // test fail at the ASSERT below.
  for (QAction* a : frame->findChildren<QAction*>()) {
    if (a->text() == QStringLiteral("A&ddress Devices…")) address = a;
  }
  ASSERT_NE(address, nullptr);
  // Selects the first two shown rows together; both are addressed in one dialog.
  list().selectionModel()->select(QItemSelection(list().model()->index(0, 0), list().model()->index(1, 0)),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Queued before trigger, which blocks in the dialog's modal loop; qWaitFor inside it keeps
  // spinning events until the dialog appears.
  QTimer::singleShot(0, [] {
    // The dialog may not be up yet when this runs; it is closed whatever
    // happens, so that a failure cannot leave the test waiting on it.
    site::CAddressDevicesDlg* dialog = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&dialog] {
      dialog = qobject_cast<site::CAddressDevicesDlg*>(QApplication::activeModalWidget());
      return dialog != nullptr;
    }, 60000));
    if (dialog == nullptr) return;
    // The rules form becomes enabled once the dialog has read the devices, so settings made
    // earlier could be overwritten.
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->rulesForm()->isEnabled(); }, 60000));  // read
    dialog->rulesForm()->nameBox()->setChecked(true);
    // With {n} counting from one in row order, the two rows are expected to become rig-1 and
    // rig-2.
    dialog->rulesForm()->patternEdit()->setText(QStringLiteral("rig-{n}"));
    dialog->writeButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->writeResult().has_value(); }, 60000));
    // Rejecting closes the dialog so that trigger returns and the checks below can run.
    dialog->reject();
  });
  address->trigger();
  EXPECT_EQ(cell(0, kNameColumn), "rig-1");
  EXPECT_EQ(cell(1, kNameColumn), "rig-2");
  EXPECT_TRUE(paneText().contains("Address Devices: 2 device(s): 2 written.")) << paneText().toStdString();
}

TEST_F(MainFrameTest, ASilentDeviceKeepsItsRow) {
  SilentTransport silent;
  makeFrame(silent);
  SummaryInfo info;
  info.bytes[record::kIp] = 192;
  info.bytes[record::kIp + 3] = 7;
  info.bytes[record::kName] = 'x';
  table.append(info);
  list().rebuild();
  families.add(settingsFamilyOf(0), [](QWidget*, const DeviceTable&, Transport&) { return std::string(); });
  selectRow(0);
  frame->configSelectedDevice();

  // After the dialog closes, exactly one request goes out; its first byte is the query opcode, and
  // with no reply the row keeps its address, name and selection.
  ASSERT_TRUE(QTest::qWaitFor([&] { return silent.sent().size() == 1u; }, 60000));
  EXPECT_EQ(silent.sent()[0][0], OP_QUERY_DEVICE);
  EXPECT_EQ(cell(0, 3), "192.0.0.7");
  EXPECT_EQ(cell(0, 4), "x");
  EXPECT_EQ(list().selectedRow(), 0);
}

TEST_F(MainFrameTest, ACodeWithoutARegisteredDialogOpensNothingAndQueriesNothing) {
  SilentTransport silent;
  makeFrame(silent);
  fillList(table, list(), 1);
  selectRow(0);
  frame->configSelectedDevice();
  // No dialog is registered for this record, so neither a dialog nor a follow-up query happens.
  EXPECT_TRUE(silent.sent().empty());
  EXPECT_EQ(table.selectedIndex(), 0);
}

TEST_F(MainFrameTest, IpSearchSendsToTheTypedAddressOnlyAndMergesWhatAnswers) {
  // A second fleet listens on 127.0.0.2, where the broadcast address now points.
  sim::SimulatorOptions other;
  other.address = "127.0.0.2";
  other.port = settings.devicePort;
  other.spreadMs = 0;
  sim::Fleet one;
  one.devices.push_back(sim::SimDevice::fromIdentity(identity(0x90000008, 0x77, {10, 9, 9, 9}, "elsewhere")));
  sim::Simulator broadcastSide(one, other);
  std::string error;
  ASSERT_TRUE(broadcastSide.start(&error)) << error;
  settings.broadcastAddress = "127.0.0.2";
  makeFrame();
  // The known record has only the last MAC byte and the name set; it must survive the IP search as
  // row 0.
  SummaryInfo known;  // listed before, by a search the user ran earlier
  known.bytes[record::kMac + 5] = 0x99;
  known.bytes[record::kName] = 'k';
  table.append(known);
  list().rebuild();

  frame->ipSearchAt(QStringLiteral("127.0.0.1"));

  EXPECT_EQ(broadcastSide.requestCount(), 0u) << "nothing went to the broadcast address";
  const auto asked = simulator->requests();
  ASSERT_FALSE(asked.empty());
  for (const auto& request : asked) EXPECT_EQ(request.from.address, "127.0.0.1");
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(cell(0, kNameColumn), "k") << "what was listed stays";
  EXPECT_EQ(paneText(), "--Information--\nIP Search at 127.0.0.1: 3 device(s) answered, 3 of them new in the list.\n");

  // Searching the same address again finds the same three devices, which replace their rows
  // instead of being added.
  frame->ipSearchAt(QStringLiteral("127.0.0.1"));
  EXPECT_EQ(table.size(), 4u) << "devices found again replace their rows";

  frame->broadcastSearch();  // the same window still broadcasts where the settings say
  EXPECT_GT(broadcastSide.requestCount(), 0u);
  EXPECT_EQ(table.size(), 1u);
}

TEST_F(MainFrameTest, TheSearchDialogListsEveryDeviceFoundInArrivalOrder) {
  CSearchDlg dialog(table, systemSocketLayer(), settings, [](QWidget*, const QString&) {}, 1);
  // exec runs the search for the one second passed as the last argument and returns when it ends.
  dialog.exec();
  ASSERT_EQ(table.size(), 3u);
  const QAbstractItemModel* rows = dialog.list()->model();
  ASSERT_EQ(rows->rowCount(), 3);
  ASSERT_EQ(rows->columnCount(), 4);
  EXPECT_EQ(rows->headerData(2, Qt::Horizontal).toString(), "Mac");
  for (int r = 0; r < 3; ++r) {
    // Numbers run 1 to 3 and each row's address matches the table entry at the same index, so the
    // table keeps the order of arrival.
    EXPECT_EQ(rows->index(r, 0).data().toString(), QString::number(r + 1));
    EXPECT_EQ(rows->index(r, 3).data().toString(), QString::fromStdString(table.at(static_cast<std::size_t>(r)).ipText()));
  }
  EXPECT_FALSE(dialog.tableFull());
}

TEST_F(MainFrameTest, IpSearchRefusesAHalfTypedAddressAndRemembersAGoodOne) {
  CIpSearchDlg dialog;
  const struct {
    const char* typed;
    bool accepted;
  } cases[] = {{"192.168.1.", false}, {"", false}, {"0.0.0.0", false}, {"10.20.30.40", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    dialog.addressField()->setText(QString::fromUtf8(c.typed));
    // Resetting the result before each accept means Accepted can only come from this attempt's
    // check.
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    EXPECT_EQ(dialog.problem().isEmpty(), c.accepted) << dialog.problem().toStdString();
  }
  EXPECT_EQ(dialog.address(), "10.20.30.40");
  // A fresh dialog starts with the last accepted address in its field.
  CIpSearchDlg next;
  EXPECT_EQ(next.addressField()->text(), "10.20.30.40");
}

TEST_F(MainFrameTest, ClearAllDevicesEmptiesAfterAYesAndKeepsAfterANo) {
  makeFrame().broadcastSearch();
  ASSERT_EQ(table.size(), 3u);
  answer = false;
  frame->action(command::kClearAllDevices)->trigger();
  // With answer false, the window asks once, naming the count, and leaves the table and the list
  // as they were.
  EXPECT_EQ(questions, QStringList{"Remove all 3 devices from the list? A search finds them again."});
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(list().shownRowCount(), 3);

  answer = true;
  frame->action(command::kClearAllDevices)->trigger();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(list().shownRowCount(), 0);
  EXPECT_EQ(paneText(), "--Information--\nThe device list is cleared.\n");

  // With the list already empty, no question is asked, so the count stays at two, and the pane
  // says the list is empty.
  frame->action(command::kClearAllDevices)->trigger();  // nothing left to ask about
  EXPECT_EQ(questions.size(), 2);
  EXPECT_EQ(paneText(), "--Information--\nThe device list is empty already.\n");
}

TEST_F(MainFrameTest, KeysAndTheRowMenu) {
  int opened = 0;
  families.add(SettingsFamily::SerialServer, [&](QWidget*, const DeviceTable&, Transport&) {
    ++opened;
    return std::string();
  });
  makeFrame().broadcastSearch();
  // The window is shown and activated so that key clicks reach the focused widget and shortcuts
  // fire.
  frame->show();
  QApplication::setActiveWindow(frame.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

  // The row menu, in its order, each with the shortcut the menus show.
  QStringList menu;
  for (QAction* a : list().actions()) menu << a->text() + "|" + a->shortcut().toString();
  // Each entry is text, a bar, then its shortcut; an empty shortcut part means the entry has none.
  EXPECT_EQ(menu, (QStringList{"&Config|Return", "&Web Config|", "&Restore settings…|", "&Query|", "C&opy|Ctrl+C"}));
  EXPECT_EQ(frame->action(command::kBroadcastSearch)->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(frame->action(command::kFilter)->shortcut(), QKeySequence(QKeySequence::Find));

  // Enter on the list opens the selected device.
  list().setFocus();
  selectRow(0);
  // Return on the list with row 0 selected (beta, a serial server) opens the registered dialog
  // once.
  QTest::keyClick(&list(), Qt::Key_Return);
  EXPECT_EQ(opened, 1);

  // Ctrl+F goes to the filter field, whose text narrows the list.
  QTest::keyClick(frame.get(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), frame->filterField());
  // Only gamma contains the typed text, so one row stays shown; clearing the field shows all three
  // again.
  QTest::keyClicks(frame->filterField(), "gamma");
  EXPECT_EQ(list().shownRowCount(), 1);
  frame->filterField()->clear();
  EXPECT_EQ(list().shownRowCount(), 3);
}

TEST_F(MainFrameTest, WhileTheComListShowsConfigAndWebConfigLeaveTheDeviceListAlone) {
  int opened = 0;
  families.add(SettingsFamily::SerialServer, [&](QWidget*, const DeviceTable&, Transport&) {
    ++opened;
    return std::string();
  });
  makeFrame().broadcastSearch();
  selectRow(0);
  // With the COM mapping view on, Config and Web Config leave the device list alone; turning it
  // off restores Config.
  frame->action(command::kViewComMapping)->setChecked(true);
  EXPECT_EQ(frame->captionStrip()->text(), "COM Mapping List");
  frame->configSelectedDevice();
  frame->webConfig();
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(urls.empty());
  frame->action(command::kViewComMapping)->setChecked(false);
  EXPECT_EQ(frame->captionStrip()->text(), "Device List");
  frame->configSelectedDevice();
  EXPECT_EQ(opened, 1);
}

// Another program holds the search port: a search keeps the list it had and
// the pane says which port and what to do; the background search says it
// once, however many rounds fail.
TEST_F(MainFrameTest, AHeldSearchPortKeepsTheListAndSaysWhatToDo) {
  makeFrame().broadcastSearch();
  ASSERT_EQ(table.size(), 3u);
  auto holder = systemSocketLayer().openUdp("127.0.0.1", 0);
  ASSERT_NE(holder, nullptr);
  const std::uint16_t held = holder->localEndpoint().port;
  settings.searchPort = held;
  // The first window is destroyed before a new one is built with the held port in its settings;
  // the new window shows the three rows already in the shared table.
  frame.reset();
  makeFrame();
  ASSERT_EQ(list().shownRowCount(), 3);

  frame->broadcastSearch();
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(list().shownRowCount(), 3) << "the list is kept";
  const QString said = QStringLiteral("The search port %1 cannot be opened (127.0.0.1: ").arg(held);
  // The message is said exactly once for a failed search, and the table and list keep their three
  // rows.
  EXPECT_EQ(paneText().count(said), 1) << paneText().toStdString();
  EXPECT_TRUE(paneText().contains("Close it (another copy of Tavrik, a node manager) and search again. "
                                  "The list is kept as it was."));

  // A background round fails to start on the held port; two failed rounds still put the Refresh
  // message in the pane only once.
  EXPECT_FALSE(frame->backgroundSearch()->startRound());
  EXPECT_FALSE(frame->backgroundSearch()->startRound());
  EXPECT_EQ(paneText().count("Refresh: " + said), 1) << "said once";
  EXPECT_EQ(list().shownRowCount(), 3);
}

// The background search merges into a sorted, filtered list: a device that
// stops answering is greyed as offline with its time, and clears when it
// answers again; the sort, the filter and the selection stay throughout.
TEST_F(MainFrameTest, TheBackgroundSearchMarksASilentDeviceOfflineAndClearsItWhenItAnswers) {
  makeFrame().broadcastSearch();
  ASSERT_EQ(table.size(), 3u);
  // Sorted descending by name, gamma comes first among the shown rows; filtering on "a" keeps all
  // three names shown.
  list().sortBy(kNameColumn, Qt::DescendingOrder);
  frame->filterField()->setText("a");  // alpha, beta, gamma: all shown
  const int gamma = 2;                  // sorted by address: beta, alpha, gamma
  ASSERT_EQ(table.at(gamma).name(), "gamma");
  selectRow(gamma);
  EXPECT_EQ(frame->countLabel()->text(), "3 of 3");
  const auto lastSeenOf = [this](const char* name) {
    for (int r = 0; r < list().shownRowCount(); ++r)
      if (cell(r, kNameColumn) == name) return cell(r, kLastSeenColumn);
    return QStringLiteral("(not shown)");
  };
  const auto runRound = [this] {
    // The spy is made before the round starts, so a finished signal sent at any point of the round
    // is caught.
    QSignalSpy finished(frame->backgroundSearch(), &BackgroundSearch::finished);
    EXPECT_TRUE(frame->backgroundSearch()->startRound());
    EXPECT_TRUE(finished.wait(20'000));
  };

  // Simulator device 1 is beta; silencing it leaves its row in place, marked offline with a time.
  simulator->setFaults(1, sim::DeviceFaults{.silent = true});  // beta
  runRound();
  EXPECT_TRUE(lastSeenOf("beta").startsWith("offline, ")) << lastSeenOf("beta").toStdString();
  EXPECT_EQ(lastSeenOf("alpha"), "now");
  EXPECT_EQ(table.size(), 3u) << "an offline device keeps its row";

  // Clearing the faults lets beta answer the next round, and its row reads "now" again.
  simulator->setFaults(1, {});
  runRound();
  EXPECT_EQ(lastSeenOf("beta"), "now");

  // After both rounds, the sort column, the first sorted row and the selection are what they were
  // before.
  EXPECT_EQ(list().selectedRow(), gamma);
  EXPECT_EQ(list().header()->sortIndicatorSection(), kNameColumn);
  EXPECT_EQ(cell(0, kNameColumn), "gamma");
  frame->filterField()->setText("beta");
  EXPECT_EQ(frame->countLabel()->text(), "1 of 3");
}

TEST_F(MainFrameTest, TheRefreshChoiceIsSavedAndOffByDefault) {
  // Removing the saved value makes the next window start from the default interval, which is 0.
  QSettings().remove("Device List/Refresh Seconds");
  makeFrame();
  EXPECT_EQ(frame->backgroundSearch()->interval(), 0);
  frame->setRefreshSeconds(30);
  frame.reset();
  makeFrame();
  EXPECT_EQ(frame->backgroundSearch()->interval(), 30);
  // Puts back 0 so later windows in this program start with refresh off.
  frame->setRefreshSeconds(0);
}

// Import holds the file against the devices that answer a fresh search, not
// against the list: a listed device that no longer answers is not "new".
TEST_F(MainFrameTest, ImportComparesTheFileWithAFreshSearchNotWithTheList) {
  SummaryInfo stale = simulator->record(2);
  // A copy of device 2's record with another last MAC byte stays listed but is answered by no
  // device.
  stale.bytes[record::kMac + 5] = 0x77;  // listed once, answers no more
  table.append(stale);
  SummaryInfo gone = stale;
  gone.bytes[record::kMac + 5] = 0x78;  // in the file only
  site::SiteDocument document;
  document.devices = {{simulator->record(0), "", "", std::nullopt}, {gone, "", "", std::nullopt}};
  // Device 0 appears in the file under another name, so the comparison must call it changed.
  document.devices[0].record.bytes[record::kName] = 'X';  // renamed since
  test::TempFolder folder;
  chosenFile = QString::fromStdString((folder.path() / "site.json").string());
  // An empty string from writeSiteFile means the file was written; the window then imports it
  // through chosenFile.
  ASSERT_EQ(site::writeSiteFile(chosenFile.toStdString(), site::toJson(document), false), "");
  makeFrame();

  QStringList rows;
  // This local timer hides the fixture's answer flag in this test; it repeats every 20 ms until
  // the comparison dialog is up, reads its rows and closes it.
  QTimer answer;  // plays the user: reads and closes the comparison
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* compare = qobject_cast<site::CSiteCompareDlg*>(QApplication::activeModalWidget())) {
      for (int i = 0; i < compare->table()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = compare->table()->topLevelItem(i);
        rows << item->text(0) + " " + item->text(1);
      }
      compare->reject();
    }
  });
  answer.start(20);
  frame->action(command::kImport)->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rows.isEmpty(); }, 60000));

  const auto mac = [](const SummaryInfo& info) { return QString::fromStdString(info.macText()); };
  rows.sort();
  // Expected: device 0 changed, the file-only record missing, devices 1 and 2 new; the stale
  // listed record has no row, since it did not answer.
  EXPECT_EQ(rows, (QStringList{"changed " + mac(simulator->record(0)), "missing " + mac(gone),
                               "new " + mac(simulator->record(1)), "new " + mac(simulator->record(2))}));
  EXPECT_TRUE(paneText().contains("compared with the 3 device(s) that answered a fresh search")) << paneText().toStdString();
  // The fresh search's three answers join the stale listed row, making four.
  EXPECT_EQ(table.size(), 4u) << "the list took the answers too";
}

}  // namespace
}  // namespace tavrik
