// The option dialog while its exchanges run on the worker: it opens at
// once with its pages disabled and says which block it reads; a failed
// read names the block and offers Read again; Cancel stops between
// exchanges and says what was written; a device busy with another job is
// refused by name; and a dialog closed mid-read leaves nothing dangling.
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "nodes/node_family.h"
#include "nodes/ui/node_dialog_opener.h"
#include "nodes/ui/node_options_dlg.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"


namespace tavrik {
namespace {

constexpr std::uint32_t kEightPort = 0x90000008;  // information, network, ports1, ports2
constexpr int kWait = 120000;                     // however slow the machine

class DialogProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ensureApplication();
    std::string error;
    simulator = sim::startOnLoopback(
        sim::Fleet::single(kEightPort, {0x00, 0x0A, 0xFF, 0x10, 0x20, 0x01}, {192, 168, 1, 20}, "node"), link, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), link, link.interfaces);
    table.append(simulator->record(0));
    table.setSelectedIndex(0);
  }

  void slow() { simulator->setFaults(0, sim::DeviceFaults{.delayMs = 600}); }
  void silent() { simulator->setFaults(0, sim::DeviceFaults{.silent = true}); }

  // A dialog on the shared worker, reading; the test keeps no settings of its own.
  CNodeOptionsDlg& open() {
    auto settings = std::make_shared<NodeDeviceSettings>(*findNodeFamily(kEightPort), *table.selected(), *transport);
    watched = settings;
    dialog = std::make_unique<CNodeOptionsDlg>(*settings, [this](QWidget*, const QString& text) { warnings << text; });
    dialog->runOn(worker, settings);
    dialog->openDevice();
    dialog->show();
    return *dialog;
  }

  QPushButton* button(const QString& text) const {
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  QString status() const { return dialog->findChild<QLabel*>("status")->text(); }
  bool pagesEnabled() const { return dialog->findChild<QTabWidget*>()->isEnabled(); }
  bool writersEnabled() const {
    return button("Apply")->isEnabled() || button("Confirm")->isEnabled() || button("Default")->isEnabled();
  }
  bool statusSays(const QString& text) const {
    return QTest::qWaitFor([&] { return status() == text; }, kWait);
  }

  LinkSettings link;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  ExchangeWorker worker;  // after the transport: its jobs end first
  std::weak_ptr<DeviceSettings> watched;
  std::unique_ptr<CNodeOptionsDlg> dialog;
  QStringList warnings;
};

TEST_F(DialogProgressTest, ASilentDeviceOpensDisabledNamesTheFailedBlockAndOffersReadAgain) {
  silent();
  open();
  ASSERT_TRUE(statusSays("Reading information (1 of 4)…"));
  EXPECT_FALSE(pagesEnabled());
  EXPECT_FALSE(writersEnabled());
  EXPECT_FALSE(button("Read again")->isVisible());

  ASSERT_TRUE(test::settled(*dialog));
  EXPECT_EQ(status(), "Reading: information: no answer");
  EXPECT_FALSE(pagesEnabled());
  EXPECT_FALSE(writersEnabled());
  ASSERT_TRUE(button("Read again")->isVisible());

  simulator->setFaults(0, {});
  simulator->clearRequests();
  button("Read again")->click();
  ASSERT_TRUE(test::settled(*dialog));
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(pagesEnabled());
  EXPECT_TRUE(button("Apply")->isEnabled());
  EXPECT_FALSE(button("Read again")->isVisible());
  EXPECT_EQ(simulator->requestCount(), 4u);
  EXPECT_EQ(dialog->findChild<QTabWidget*>()->widget(0)->findChild<QLineEdit*>("basic.device_name")->text(), "node");
}

// The step shown is the exchange under way: Cancel lets it end and stops
// before the next, whose name the outcome gives.
TEST_F(DialogProgressTest, CancelStopsTheReadBetweenExchangesAndSaysWhere) {
  slow();
  open();
  ASSERT_TRUE(statusSays("Reading network (2 of 4)…"));
  EXPECT_FALSE(pagesEnabled());
  button("Cancel")->click();
  ASSERT_TRUE(test::settled(*dialog));
  EXPECT_TRUE(dialog->isVisible()) << "Cancel during a job stops it; the dialog stays to say so";
  EXPECT_EQ(status(), "Reading: ports1: stopped before it");
  EXPECT_EQ(simulator->requestCount(), 2u);
  EXPECT_FALSE(writersEnabled());
  EXPECT_TRUE(button("Read again")->isVisible());
  // The block read before the stop is on its page.
  EXPECT_EQ(dialog->findChild<QTabWidget*>()->widget(0)->findChild<QLineEdit*>("basic.device_name")->text(), "node");
}

TEST_F(DialogProgressTest, CancelStopsAnApplyBetweenWritesAndSaysWhatWasWritten) {
  open();
  ASSERT_TRUE(test::settled(*dialog));
  auto* name = dialog->findChild<QTabWidget*>()->widget(0)->findChild<QLineEdit*>("basic.device_name");
  name->selectAll();
  QTest::keyClicks(name, "Left");
  slow();
  simulator->clearRequests();
  button("Apply")->click();
  EXPECT_FALSE(pagesEnabled());
  EXPECT_FALSE(writersEnabled());
  ASSERT_TRUE(statusSays("Writing network (1 of 2)…"));
  button("Cancel")->click();
  ASSERT_TRUE(test::settled(*dialog));
  EXPECT_EQ(status(), "Apply: apply: stopped before it; written: network");
  EXPECT_EQ(dialog->outcome().paneText("x"), "x: written network.\n");
  ASSERT_EQ(simulator->requests().size(), 1u) << "the network block, and no OP_APPLY after the stop";
  EXPECT_EQ(simulator->requests().front().opcode, OP_WRITE_NETWORK);
  EXPECT_TRUE(pagesEnabled()) << "the read still holds: the user may Apply again";
}

TEST_F(DialogProgressTest, ADeviceBusyWithAnotherJobIsRefusedByName) {
  std::shared_ptr<JobControl> held = worker.submit(table.selected()->key(), {"being queried", [](JobControl& c) { c.waitResume(); }, {}});
  ASSERT_NE(held, nullptr);
  const std::string refusal = "Pavo-DMX8 node (192.168.1.20) is busy: being queried.";
  // The window's Config opens no second dialog.
  EXPECT_EQ(openNodeOptionsDialog(nullptr, table, *transport, worker), refusal + "\n");
  // A dialog that is open already says so in its status line.
  open();
  EXPECT_EQ(status().toStdString(), refusal);
  EXPECT_FALSE(dialog->busy());
  EXPECT_TRUE(button("Read again")->isVisible());
  held->resume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !worker.busyWith(table.selected()->key()); }, kWait));
  button("Read again")->click();
  ASSERT_TRUE(test::settled(*dialog));
  EXPECT_TRUE(button("Apply")->isEnabled());
}

// Closed while it reads a silent device, the dialog goes at once; the job
// keeps the settings alive until it ends at its next step, then lets go.
TEST_F(DialogProgressTest, ClosingWhileReadingLeavesTheJobOwningTheSettings) {
  silent();
  open();
  ASSERT_TRUE(statusSays("Reading information (1 of 4)…"));
  dialog->reject();
  dialog.reset();
  EXPECT_FALSE(watched.expired()) << "the job still holds them";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !worker.busyWith(table.selected()->key()); }, kWait));
  EXPECT_TRUE(QTest::qWaitFor([&] { return watched.expired(); }, kWait));
}

}  // namespace
}  // namespace tavrik
