// "Address Devices…" against the simulated fleet on loopback: the preview,
// rules refused in the engine's words, conflicts holding Write, and the
// outcome of each device after Write and after Cancel.
#include <gtest/gtest.h>

#include <atomic>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/device_label.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "sim/loopback_fleet.h"
#include "sitefile/address_rules.h"
#include "sitefile/ui/address_dialog.h"
#include "sitefile/ui/address_rules_form.h"

namespace tavrik::test {
namespace {

using namespace tavrik::site;

// Each signal wait may take up to 60 s. Column 4 is where the table shows conflicts and each
// device's write outcome.
constexpr int kWaitMs = 60000;
constexpr int kCheckColumn = 4;

// The fixture starts four generated simulated devices on loopback and a UDP transport on the same
// settings. It keeps each device's record as first read, so later checks can compare with the
// values from before any write.
class AddressDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    std::string error;
    simulator = sim::startOnLoopback(sim::Fleet::generated(4), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings, settings.interfaces);
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) records.push_back(simulator->record(i));
  }

  // The dialog on devices (the rest of the fleet as the rest of the rig),
  // once it has read them.
  std::unique_ptr<CAddressDevicesDlg> openOn(const std::vector<std::size_t>& devices) {
    // The chosen indices go to the dialog and the others stay as the rest of the rig. Erasing from
    // the back keeps the earlier indices valid, which needs the indices in ascending order. For
    // example, {0, 2} of 4 erases 2 and then 0, leaving 1 and 3.
    std::vector<SummaryInfo> chosen, rest = records;
    for (std::size_t i : devices) chosen.push_back(records[i]);
    for (auto it = devices.rbegin(); it != devices.rend(); ++it) rest.erase(rest.begin() + static_cast<long>(*it));
    auto dialog = std::make_unique<CAddressDevicesDlg>(chosen, rest, *transport, worker, QStringLiteral("test devices"));
    // The spy is made before start(), so a readDone emitted during start() is still caught.
    QSignalSpy read(dialog.get(), &CAddressDevicesDlg::readDone);
    dialog->start();
    EXPECT_TRUE(read.wait(kWaitMs));
    return dialog;
  }

  static void nameAs(CAddressDevicesDlg& dialog, const QString& pattern) {
    dialog.rulesForm()->nameBox()->setChecked(true);
    dialog.rulesForm()->patternEdit()->setText(pattern);
  }

  // The planned value of setting among device row's children, "" if none.
  static QString planned(const CAddressDevicesDlg& dialog, int device, const QString& setting) {
    // A device row's children list its settings: column 1 holds the setting's name and column 3
    // its planned value. A missing row or setting gives an empty string.
    const QTreeWidgetItem* item = dialog.table()->topLevelItem(device);
    for (int i = 0; item != nullptr && i < item->childCount(); ++i) {
      if (item->child(i)->text(1) == setting) return item->child(i)->text(3);
    }
    return {};
  }

  // Write must be enabled before the click. Each device's state is returned in table order, or
  // none if the dialog has no write result.
  static std::vector<WriteState> writeAndWait(CAddressDevicesDlg& dialog) {
    QSignalSpy done(&dialog, &CAddressDevicesDlg::writeDone);
    EXPECT_TRUE(dialog.writeButton()->isEnabled());
    dialog.writeButton()->click();
    EXPECT_TRUE(done.wait(kWaitMs));
    std::vector<WriteState> states;
    if (dialog.writeResult()) {
      for (const DeviceWrite& d : dialog.writeResult()->devices) states.push_back(d.state);
    }
    return states;
  }

  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  ExchangeWorker worker;  // the window's, shared with the other dialogs
  std::vector<SummaryInfo> records;
};

TEST_F(AddressDialogTest, PreviewShowsPlannedValuesAndPlansAgainWithoutReading) {
  auto dialog = openOn({0, 1, 2, 3});
  EXPECT_FALSE(dialog->writeButton()->isEnabled()) << "no rule checked yet";
  // Requests are cleared before the rule changes, so a count of zero afterwards shows that
  // planning sends nothing. {n} counts from 1, and {n:02} pads it to two digits.
  simulator->clearRequests();
  nameAs(*dialog, QStringLiteral("rig-{n}"));
  ASSERT_EQ(dialog->table()->topLevelItemCount(), 4);
  EXPECT_EQ(planned(*dialog, 0, "basic.device_name"), "rig-1");
  EXPECT_EQ(planned(*dialog, 3, "basic.device_name"), "rig-4");
  dialog->rulesForm()->patternEdit()->setText(QStringLiteral("truss-{n:02}"));
  EXPECT_EQ(planned(*dialog, 1, "basic.device_name"), "truss-02");
  EXPECT_TRUE(dialog->writeButton()->isEnabled());
  EXPECT_EQ(simulator->requestCount(), 0u) << "a new rule plans from what was read";
}

// The rule's field named, then the engine's own words (those the CLI gives
// after its option).
TEST_F(AddressDialogTest, RuleInputIsRefusedInTheEnginesWords) {
  auto dialog = openOn({0, 1});
  CAddressRulesForm* form = dialog->rulesForm();
  const struct {
    QCheckBox* box;
    QLineEdit* edit;
    const char* typed;
    const char* said;
  } cases[] = {
      {form->addressBox(), form->firstEdit(), "10.0.0", "First address: not an IPv4 address: 10.0.0"},
      {form->addressBox(), form->firstEdit(), "10.0.0.0", "First address: 10.0.0.0 is not a host address of its subnet"},
      {form->addressBox(), form->maskEdit(), "255.0.255.0", "Mask: 255.0.255.0 is not a subnet mask"},
      {form->universeBox(), form->universeEdit(), "0",
       "First universe: expected 1 to 63999 (as the device list numbers them), got 0"},
      {form->nameBox(), form->patternEdit(), "a{x}",
       "Name pattern: unknown placeholder {x} (known: {n}, {n:02}, {type}, {old})"},
  };
  // Each case checks its rule box and types bad text. It expects the exact status, a disabled
  // Write and an empty table, then restores the text and unchecks the box so the next case sees
  // only its own error.
  for (const auto& c : cases) {
    const QString kept = c.edit->text();
    c.box->setChecked(true);
    c.edit->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(dialog->statusText().toStdString(), c.said);
    EXPECT_FALSE(dialog->writeButton()->isEnabled()) << c.said;
    EXPECT_EQ(dialog->table()->topLevelItemCount(), 0) << c.said;
    c.edit->setText(kept);
    c.box->setChecked(false);
  }
}

TEST_F(AddressDialogTest, AConflictHoldsWriteUntilTheUserAcceptsIt) {
  auto dialog = openOn({0, 1});
  // Device 2 stays outside the dialog, so giving a planned device device 2's address is a conflict
  // with the rest of the rig.
  const std::string taken = records[2].ipText();  // device 2 is not in the plan
  dialog->rulesForm()->addressBox()->setChecked(true);
  dialog->rulesForm()->firstEdit()->setText(QString::fromStdString(taken));
  ASSERT_TRUE(dialog->plan());
  ASSERT_TRUE(dialog->plan()->hasConflicts());
  EXPECT_FALSE(dialog->writeButton()->isEnabled());
  EXPECT_TRUE(dialog->statusText().contains("conflict(s): Write is held")) << dialog->statusText().toStdString();
  ASSERT_TRUE(dialog->writeAnywayBox()->isEnabled());
  const QTreeWidgetItem* first = dialog->table()->topLevelItem(0);
  bool named = false;
  for (int i = 0; i < first->childCount(); ++i) {
    // Only the conflict child is checked: it must name the shared address and have a background
    // colour set.
    if (first->child(i)->text(1) != "conflict: same address") continue;
    named = first->child(i)->text(kCheckColumn).contains(QString::fromStdString(taken));
    EXPECT_TRUE(first->child(i)->background(0).color().isValid());
  }
  EXPECT_TRUE(named) << "the conflict is named with the address it shares";
  // While conflicts remain, Write is enabled only once the write-anyway box is checked.
  dialog->writeAnywayBox()->setChecked(true);
  EXPECT_TRUE(dialog->writeButton()->isEnabled());
}

TEST_F(AddressDialogTest, WriteGivesEachDevicesOutcomeAndARefusalStopsNoOther) {
  auto dialog = openOn({0, 1, 2, 3});
  nameAs(*dialog, QStringLiteral("rig-{n}"));
  // Device 1's write is made to fail. The devices after it are still written, and device 1 keeps
  // the name it had.
  simulator->setFaults(1, {.writeStatus1 = true});
  EXPECT_EQ(writeAndWait(*dialog), (std::vector<WriteState>{WriteState::Written, WriteState::Failed,
                                                             WriteState::Written, WriteState::Written}));
  EXPECT_EQ(simulator->record(3).name(), "rig-4");
  EXPECT_EQ(simulator->record(1).name(), records[1].name());
  const QString failed = dialog->table()->topLevelItem(1)->text(kCheckColumn);
  EXPECT_TRUE(failed.startsWith("failed: ") && failed.contains("refused")) << failed.toStdString();
  EXPECT_TRUE(dialog->table()->topLevelItem(0)->text(kCheckColumn).startsWith("written: "));
  EXPECT_FALSE(dialog->writeButton()->isEnabled()) << "written once";
  const QString pane = dialog->paneText();
  EXPECT_TRUE(pane.startsWith("Address Devices: 4 device(s): 3 written, 1 failed.\n")) << pane.toStdString();
  // Three refreshed records come back, one for each device written.
  ASSERT_EQ(dialog->refreshedRecords().size(), 3u);
  EXPECT_EQ(dialog->refreshedRecords()[0].name(), "rig-1") << "the list gets the record as written";
}

TEST_F(AddressDialogTest, CancelStopsBetweenDevices) {
  auto dialog = openOn({0, 1, 2, 3});
  nameAs(*dialog, QStringLiteral("rig-{n}"));
  // Direct: on the background job, while the second device is about to go.
  QObject::connect(dialog.get(), &CAddressDevicesDlg::progressed, dialog.get(), [&dialog](const QString& line) {
    if (line.startsWith("Writing 2 of 4")) dialog->cancel();
  }, Qt::DirectConnection);
  EXPECT_EQ(writeAndWait(*dialog), (std::vector<WriteState>{WriteState::Written, WriteState::Written,
                                                             WriteState::Cancelled, WriteState::Cancelled}));
  EXPECT_EQ(simulator->record(2).name(), records[2].name());
  EXPECT_TRUE(dialog->paneText().contains("2 written, 2 cancelled"));
}

// The dialog shares the window's worker: a device another dialog's job
// holds refuses the read by name, and while the dialog reads, its devices
// refuse the others' jobs.
TEST_F(AddressDialogTest, ADeviceAnotherJobHoldsIsNamedAndTheDialogsOwnAreHeld) {
  // The job holds device 1 until resume(). Its last callable sets freed, which the test waits for
  // before the second dialog.
  std::atomic<bool> freed = false;
  auto held = worker.submit(records[1].key(),
                            {"reading its settings", [](JobControl& c) { c.waitResume(); }, [&] { freed = true; }});
  ASSERT_NE(held, nullptr);
  CAddressDevicesDlg refused({records[0], records[1]}, {}, *transport, worker, QStringLiteral("test devices"));
  simulator->clearRequests();
  refused.start();
  // start() refuses at once and names the busy device with the holding job's description.
  EXPECT_EQ(refused.statusText().toStdString(), tavrik::deviceLabel(records[1]) + " is busy: reading its settings.");
  EXPECT_EQ(refused.rulesForm()->isEnabled(), true) << "not busy";
  // The refusal must not leave device 0 held.
  EXPECT_EQ(worker.busyWith(records[0].key()), std::nullopt) << "a refused read holds nothing";
  held->resume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return freed.load(); }, kWaitMs));

  std::optional<std::string> otherJob;
  CAddressDevicesDlg dialog({records[0], records[1]}, {}, *transport, worker, QStringLiteral("test devices"));
  QObject::connect(&dialog, &CAddressDevicesDlg::progressed, &dialog, [&](const QString& line) {
    // While the second device is read, the dialog still holds the first under its own description.
    if (line.startsWith("Reading 2 of 2")) otherJob = worker.busyWith(records[0].key());
  }, Qt::DirectConnection);
  QSignalSpy read(&dialog, &CAddressDevicesDlg::readDone);
  dialog.start();
  ASSERT_TRUE(read.wait(kWaitMs));
  EXPECT_EQ(otherJob, "being read for Address Devices");
  EXPECT_GT(simulator->requestCount(), 0u);
}

}  // namespace
}  // namespace tavrik::test
