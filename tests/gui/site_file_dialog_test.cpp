// The window's site file dialogs against the simulator: Export reads on its
// worker with a bar and Cancel, Import lists the differences, and Restore
// writes only on Write.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "sim/loopback_fleet.h"
#include "sitefile/ui/site_compare_dialog.h"
#include "sitefile/ui/site_export_dialog.h"
#include "sitefile/ui/site_file_commands.h"
#include "sitefile/ui/site_restore_dialog.h"
#include "temp_folder.h"

namespace tavrik::test {
namespace {

using namespace tavrik::site;

// Each test gets its own simulator of the built-in fleet on loopback, a UDP transport and a
// `listed` entry for every simulated device, so no state carries over from one test to the next.
class SiteFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object must exist before any dialog or spy is made.
    ensureApplication();
    std::string error;
    // If the simulator cannot start, `error` holds the reason and the assertion stops the test
    // before anything uses a null simulator.
    simulator = sim::startOnLoopback(sim::Fleet::builtIn(), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    // Built only after the simulator has started, from the same `settings` object and its
    // interfaces.
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings, settings.interfaces);
    // Entries follow the simulator's indices, so `listed[i]` is device i; the restore test relies
    // on this when it pairs `listed[3]` with `simulator->block(3, ...)`.
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) listed.push_back({simulator->record(i), "", "", {}});
  }

  // The spy is attached before `start()` so that a quick `finished` is not missed. With
  // `cancelFirst` the cancel comes before the start, and the test below expects no device to be
  // read at all. If the dialog gives no result, a default `ExportResult` comes back.
  ExportResult runExport(bool cancelFirst) {
    CSiteExportDlg dialog(listed, *transport, {true, false});
    QSignalSpy done(&dialog, &CSiteExportDlg::finished);
    if (cancelFirst) dialog.cancel();
    dialog.start();
    // An EXPECT rather than an ASSERT, so a run that times out after 60 seconds still returns and
    // the callers' checks report what went wrong.
    EXPECT_TRUE(done.wait(60000));
    return dialog.result().value_or(ExportResult{});
  }

  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  std::vector<SiteDevice> listed;
};

// The first run must read settings from every listed device with an empty error. The second run,
// cancelled before it started, must be marked cancelled and hold no devices.
TEST_F(SiteFileDialogTest, ExportReadsEveryDeviceOnItsWorkerAndCancelStopsIt) {
  const ExportResult all = runExport(false);
  EXPECT_FALSE(all.cancelled);
  ASSERT_EQ(all.document.devices.size(), listed.size());
  for (const SiteDevice& d : all.document.devices) {
    ASSERT_TRUE(d.settings);
    EXPECT_EQ(d.settings->error, "") << d.record.macText();
  }
  const ExportResult stopped = runExport(true);
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_TRUE(stopped.document.devices.empty());
}

// The file holds devices 0 and 1, with device 1's name byte changed. The network now holds devices
// 1 and 2. That gives three rows in order: device 0 missing, device 1 changed in its name (column
// 3), device 2 new. The unchanged half of the overlap adds no row.
TEST_F(SiteFileDialogTest, ImportShowsOneRowPerDifference) {
  SiteDocument file;
  file.devices = {listed[0], listed[1]};
  file.devices[1].record.bytes[record::kName] = 'X';
  std::vector<SummaryInfo> now = {listed[1].record, listed[2].record};
  const CSiteCompareDlg dialog(QStringLiteral("site.json"), compareSite(file, now), now.size());
  QTreeWidget* table = dialog.table();
  ASSERT_EQ(table->topLevelItemCount(), 3);
  EXPECT_EQ(table->topLevelItem(0)->text(0), "missing");
  EXPECT_EQ(table->topLevelItem(1)->text(0), "changed");
  EXPECT_EQ(table->topLevelItem(1)->text(3), "name");
  EXPECT_EQ(table->topLevelItem(2)->text(0), "new");
}

// One byte of device 3's exported network block is changed and a restore plan is made. The request
// counter is cleared so that it counts only the dialog's traffic. Rejecting the dialog must send
// nothing, and only the Write button writes.
TEST_F(SiteFileDialogTest, RestoreWritesOnlyOnWrite) {
  const ExportResult exported = runExport(false);
  SiteDocument changed = exported.document;
  changed.devices[3].settings->blocks.at("network")[0] = 'Q';
  SiteRestore restore(changed.devices[3], listed[3].record, *transport);
  const RestorePlan plan = restore.plan();
  ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
  simulator->clearRequests();
  {
    CSiteRestoreDlg dialog(restore, plan, QStringLiteral("Restore"));
    ASSERT_GE(dialog.table()->topLevelItemCount(), 1);
    // Byte 0 of the network block is listed as `basic.device_name`.
    EXPECT_EQ(dialog.table()->topLevelItem(0)->text(0), "basic.device_name");
    dialog.reject();
    EXPECT_EQ(simulator->requestCount(), 0u);
    // The Write button still acts after `reject()`, and it reports both the network block and the
    // apply step.
    dialog.writeButton()->click();
    EXPECT_EQ(dialog.outcome(), "written: network, apply");
  }
  // The name as the file gives it; the check word at 84 is sealed anew.
  const auto held = simulator->block(3, OP_READ_NETWORK).value_or(sim::Block{});
  const Bytes& file = changed.devices[3].settings->blocks.at("network");
  // Only the first 84 bytes are compared with the file.
  ASSERT_EQ(held.size(), 88u);
  EXPECT_TRUE(std::equal(held.begin(), held.begin() + 84, file.begin()));
}

// A rig not read whole replaces a kept file only when the user says yes,
// and a path that is no regular file is refused with its name.
TEST_F(SiteFileDialogTest, AnExportWithFailuresAsksBeforeItWrites) {
  // `kept.json` starts out holding "kept", so any write shows up as a change of its text.
  TempFolder folder;
  const auto kept = folder.writeText("kept.json", std::string("kept"));
  ExportResult result;
  result.document.devices = {listed.front()};
  // One failure among the exported devices is what makes `writeExport` ask before it writes.
  result.failures = 1;
  const struct {
    bool answer;
    bool written;
    const char* said;
  } cases[] = {{false, false, "Export not written: 1 device(s) could not be read whole; "},
               {true, true, "1 device(s) exported to "}};
  // In both cases exactly one question and one report are expected. The answer decides whether the
  // file's text changes.
  for (const auto& c : cases) {
    QStringList asked, reported;
    DeviceTable table;
    // The error callback fails the test, the report callback collects, and the question callback
    // records the question and gives this case's answer.
    const SiteFileContext context{nullptr, table, *transport, [](QWidget*, const QString& t) { ADD_FAILURE() << t.toStdString(); },
                                  [&](const QString& t) { reported << t; },
                                  [&](QWidget*, const QString& q) { asked << q; return c.answer; }};
    EXPECT_EQ(writeExport(context, result, QString::fromStdString(kept.string()), false), c.written);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().startsWith("1 device(s) could not be read whole. Write ")) << asked.front().toStdString();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.front().startsWith(c.said)) << reported.front().toStdString();
    EXPECT_EQ(fileText(kept) != "kept", c.written);
  }
  QStringList messages;
  DeviceTable table;
  // Questions here are always answered yes, so any refusal must come from the path itself: a
  // folder is refused with its name and one message.
  const SiteFileContext refusing{nullptr, table, *transport, [&](QWidget*, const QString& t) { messages << t; },
                                 [](const QString&) {}, [](QWidget*, const QString&) { return true; }};
  EXPECT_FALSE(writeExport(refusing, result, QString::fromStdString(folder.path().string()), false));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.front().toStdString(), folder.path().string() + ": is a folder; give a file name");
}

}  // namespace
}  // namespace tavrik::test
