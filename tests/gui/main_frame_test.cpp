// The main window wired to the real search, transport and list, against
// simulated devices on loopback.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/request.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "shell/commands.h"
#include "shell/device_list.h"
#include "shell/main_frame.h"
#include "shell/preview_pane.h"
#include "sim/default_blocks.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"

namespace tavrik {
namespace {

sim::DeviceIdentity identity(std::uint32_t typeCode, std::uint8_t macLast, std::array<std::uint8_t, 4> ip,
                             const char* name) {
  sim::DeviceIdentity id;
  id.typeCode = typeCode;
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
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(sim::kUnknownTypeCode, 0x3C, {192, 168, 2, 1}, "beta")));
  fleet.devices.push_back(sim::SimDevice::fromIdentity(identity(0x80000004, 0x3D, {10, 0, 0, 3}, "gamma")));
  return fleet;
}

// A transport whose device never answers, for rules that need no device.
class SilentTransport : public Transport {
 public:
  int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t>, int) override {
    sent.emplace_back(request.begin(), request.end());
    return -1;
  }
  std::vector<std::vector<std::uint8_t>> sent;
};

class MainFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override {
    std::string error;
    simulator = sim::startOnLoopback(threeDevices(), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    settings.searchPort = 0;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings,
                                               settings.interfaces);
  }

  CMainFrame& makeFrame(Transport& through) {
    frame = std::make_unique<CMainFrame>(Workbench{
        .table = table,
        .transport = through,
        .sockets = systemSocketLayer(),
        .settings = settings,
        .families = families,
        .messages = [this](QWidget*, const QString& text) { messages << text; },
        .openUrl = [this](const std::string& url) { urls.push_back(url); },
        .searchSeconds = 1,
    });
    return *frame;
  }
  CMainFrame& makeFrame() { return makeFrame(*transport); }

  CConfigurationListCtrl& list() { return *frame->deviceList(); }
  QString cell(int row, int column) { return list().topLevelItem(row)->text(column); }
  QString paneText() { return frame->previewPane()->edit()->toPlainText(); }
  void selectRow(int row) { list().setCurrentItem(list().topLevelItem(row)); }

  // Closes the search dialog as soon as it runs, as Stop would.
  static void stopSearchAtOnce() {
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
  std::vector<std::string> urls;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameTest, SearchListsTheDevicesSortedAndReportsTheCount) {
  makeFrame().broadcastSearch();

  ASSERT_EQ(table.size(), 3u);
  ASSERT_EQ(list().topLevelItemCount(), 3);
  ASSERT_EQ(list().columnCount(), 8);
  const QStringList firstRow = {"1", "", "00:0A:FF:10:20:3C", "192.168.2.1",
                                "beta", " 292 ( 01-2-3 )", "4", "desc beta"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(cell(0, c), firstRow[c]) << "column " << c;
  EXPECT_EQ(cell(1, 3), "192.168.1.2");
  EXPECT_EQ(cell(1, 1), "Pavo-DMX8");
  EXPECT_EQ(cell(2, 3), "10.0.0.3");
  EXPECT_EQ(cell(2, 0), "3");
  EXPECT_EQ(paneText(), "--Information--\n3 Device(s) is Finded.\n");
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFrameTest, StopAtOnceEmptiesTheTableAfterAnEarlierSearch) {
  makeFrame().broadcastSearch();
  ASSERT_EQ(list().topLevelItemCount(), 3);

  stopSearchAtOnce();
  frame->broadcastSearch();

  EXPECT_TRUE(table.empty());
  EXPECT_EQ(list().topLevelItemCount(), 0);
  EXPECT_EQ(paneText(), "--Information--\n0 Device(s) is Finded.\n");
}

TEST_F(MainFrameTest, ASearchSocketThatCannotBeCreatedIsReportedOnceAndTheOthersSearch) {
  // A socket on 127.0.0.1 holds the search port, so only 127.0.0.2 can search.
  auto holder = systemSocketLayer().openUdp("127.0.0.1", 0);
  ASSERT_NE(holder, nullptr);
  settings.searchPort = holder->localEndpoint().port;
  settings.interfaces = {"127.0.0.1", "127.0.0.2"};
  makeFrame().broadcastSearch();

  EXPECT_EQ(messages, QStringList{"Can not create Search Socket!"});
  EXPECT_EQ(table.size(), 3u);
}

TEST_F(MainFrameTest, ConfigIsEnabledOnlyWhileARowIsSelected) {
  makeFrame().broadcastSearch();
  QAction* config = frame->action(command::kConfig);
  EXPECT_FALSE(config->isEnabled());
  selectRow(1);
  EXPECT_TRUE(config->isEnabled());
  list().clearSelection();
  EXPECT_FALSE(config->isEnabled());
  selectRow(1);
  stopSearchAtOnce();
  frame->broadcastSearch();  // the rebuilt list has no selection
  EXPECT_FALSE(config->isEnabled());
  EXPECT_TRUE(frame->action(command::kWebConfig)->isEnabled());
  for (int inert : {command::kIpSearch, command::kImport, command::kExport, command::kClearAllDevices})
    EXPECT_FALSE(frame->action(inert)->isEnabled()) << inert;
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
  SummaryInfo info;
  info.bytes[record::kIp] = 10;
  for (std::size_t i = 0; i < n; ++i) table.append(info);
  list.rebuild();
}

TEST_F(MainFrameTest, AboveThreeHundredRowsNoDialogOpens) {
  SilentTransport silent;
  int opened = 0;
  families.add(familyFor(0), [&](QWidget*, const DeviceTable&, Transport&) {
    ++opened;
    return std::string();
  });
  for (std::size_t rows : {300u, 301u}) {
    SCOPED_TRACE(rows);
    opened = 0;
    messages.clear();
    table.clear();
    makeFrame(silent);
    fillList(table, list(), rows);
    selectRow(7);
    frame->action(command::kConfig)->trigger();
    // A double-click on the selected row takes the same road.
    const QRect rect = list().visualItemRect(list().topLevelItem(7));
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(table.selectedIndex(), 7);
    if (rows == 300) {
      EXPECT_EQ(opened, 2);
      EXPECT_TRUE(messages.isEmpty());
    } else {
      EXPECT_EQ(opened, 0);
      EXPECT_EQ(messages, QStringList(2, "可能产生广播风暴，请断开有线网络再试！！！"));
    }
  }
}

TEST_F(MainFrameTest, AfterTheDialogClosesTheRowShowsTheDevicesNewAddress) {
  makeFrame().broadcastSearch();
  ASSERT_EQ(cell(0, 4), "beta");
  // The dialog writes a network block with a new address, as a user would.
  families.add(ConfigFamily::SerialServer, [this](QWidget*, const DeviceTable& t, Transport& through) {
    auto block = *simulator->block(1, OP_READ_NETWORK);
    const std::uint8_t newIp[4] = {172, 16, 5, 9};
    std::memcpy(block.data() + sim::any_net::kIp, newIp, 4);
    std::array<std::uint8_t, 256> reply{};
    through.SendRequest(buildWriteRequest(OP_WRITE_NETWORK, t.selected()->key(), block), reply, 3000);
    return std::string("beta (192.168.1.2): written network.\n");
  });
  selectRow(0);
  frame->configSelectedDevice();
  EXPECT_EQ(paneText(), "--Information--\nbeta (192.168.1.2): written network.\n") << "what the dialog wrote";

  EXPECT_EQ(table.at(0).ipText(), "172.16.5.9");
  EXPECT_EQ(cell(0, 3), "172.16.5.9");
  EXPECT_EQ(cell(0, 0), "1");
  EXPECT_EQ(cell(1, 3), "192.168.1.2");  // not re-sorted
  EXPECT_EQ(list().selectedRow(), 0);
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
  families.add(familyFor(0), [](QWidget*, const DeviceTable&, Transport&) { return std::string(); });
  selectRow(0);
  frame->configSelectedDevice();

  ASSERT_EQ(silent.sent.size(), 1u);
  EXPECT_EQ(silent.sent[0][0], OP_QUERY_DEVICE);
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
  EXPECT_TRUE(silent.sent.empty());
  EXPECT_EQ(table.selectedIndex(), 0);
}

}  // namespace
}  // namespace tavrik
