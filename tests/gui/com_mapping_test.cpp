// The COM mapping list and its two dialogs as the user drives them, over an
// in-memory registry; and how the main window reaches them.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "comports/driver_backend.h"
#include "comports/echo_server.h"
#include "comports/port_query.h"
#include "comports/ui/com_mapping_list_ctrl.h"
#include "comports/ui/dlg_new_com.h"
#include "comports/ui/setting_dlg.h"
#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/user_text.h"
#include "gui_app.h"
#include "shell/commands.h"
#include "shell/el_view.h"
#include "shell/main_frame.h"
#include "shell/preview_pane.h"
#include "widgets/ip_address_edit.h"

namespace tavrik::comports {
namespace {

// Registry path for the driver's per-port parameters; appending the port number, as in kParameters
// + "3", gives the key read for COM3.
const std::string kParameters = "SYSTEM\\CurrentControlSet\\Services\\Z_NSER\\Parameters\\COM";

// COM3 mapped to 192.168.1.2 port 1, COM7 disabled with its device node.
MemoryRegistry sampleRegistry() {
  MemoryRegistry registry;
  // IP values are 32-bit numbers with the first octet in the lowest byte, so 0x0201A8C0 reads back
  // as 192.168.1.2.
  registry.setU32(kParameters + "3", "IP", 0x0201A8C0);
  registry.setU32(kParameters + "3", "PORT", 1);
  registry.setU32(kParameters + "7", "IP", 0x0301A8C0);
  registry.setU32(kParameters + "7", "PORT", 2);
  // DISABLE set to 1 keeps COM7 listed but makes its modify dialog open with empty fields, while
  // its stored IP and PORT stay in place.
  registry.setU32(kParameters + "7", "DISABLE", 1);
  registry.addKey("SYSTEM\\CurrentControlSet\\Enum\\Root\\NSER_2K\\COM7");
  // A SERIALCOMM entry naming COM1 marks that port as taken by another device, so the add dialog
  // never offers it.
  registry.setString("HARDWARE\\DEVICEMAP\\SERIALCOMM", "\\Device\\Serial0", "COM1");
  return registry;
}

// Builds the application once per suite, gathers every warning raised by a dialog or list into
// `warnings`, and owns the backend in `driver` so it lives as long as the lists built over it.
class ComMappingGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tavrik::test::ensureApplication(); }

  // The sink captures this, so it must not outlive the fixture; each warning is appended in the
  // order raised.
  WarningSink recorder() {
    return [this](QWidget*, const QString& text) { warnings << text; };
  }

  // A backend whose driver runs (or not) over the sample registry.
  DriverBackend& backend(bool driverRunning = true) {
    // Each call replaces `driver` with a new backend over a fresh copy of the sample registry, so
    // a reference from an earlier call no longer refers to the current backend.
    driver = memoryDriverBackend(sampleRegistry(), driverRunning);
    // The admin device is opened before the backend is handed out, so lists built on it start with
    // the device already open.
    driver->services().openAdminDevice();
    return *driver;
  }

  static void type(QLineEdit* field, const QString& text) {
    // Selecting all first makes insert replace the whole text rather than add to it; inserting an
    // empty string therefore clears the field.
    field->setFocus();
    field->selectAll();
    field->insert(text);  // as typed: the edit signals follow
  }

  std::unique_ptr<DriverBackend> driver;
  // Tests compare the whole list, which checks both the texts and how many warnings were raised.
  QStringList warnings;
};

TEST_F(ComMappingGuiTest, AddDialogOffersFreePortsAndEnablesOkByItsFields) {
  // The free port numbers 2, 5 and 1024 become the choices COM2, COM5 and COM1024 in that order;
  // the first is preselected, so comNumber() is 2 before any choice.
  CDlgNewCom dialog({2, 5, 1024}, recorder());
  EXPECT_EQ(dialog.windowTitle(), "Settings");
  ASSERT_EQ(dialog.comPortChoice()->count(), 3);
  EXPECT_EQ(dialog.comPortChoice()->itemText(0), "COM2");
  EXPECT_EQ(dialog.comPortChoice()->itemText(2), "COM1024");
  EXPECT_EQ(dialog.comNumber(), 2);
  EXPECT_EQ(dialog.addressField()->text(), "");
  EXPECT_EQ(dialog.portIndexField()->text(), "1");
  EXPECT_FALSE(dialog.okButton()->isEnabled()) << "no address yet";

  type(dialog.addressField(), "192.168.1.9");
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  type(dialog.portIndexField(), "");
  EXPECT_FALSE(dialog.okButton()->isEnabled()) << "empty port index";
  type(dialog.portIndexField(), "abc");
  EXPECT_TRUE(dialog.okButton()->isEnabled()) << "any text enables OK";
  type(dialog.addressField(), "0.0.0.0");
  EXPECT_FALSE(dialog.okButton()->isEnabled()) << "address 0.0.0.0";
}

TEST_F(ComMappingGuiTest, PortIndexIsCheckedOnOk) {
  // The port index value is judged only when OK is clicked: 300 raises one "Invalid port ID"
  // warning and leaves the dialog Rejected.
  CDlgNewCom dialog({5}, recorder());
  type(dialog.addressField(), "10.0.0.7");
  type(dialog.portIndexField(), "300");
  dialog.okButton()->click();
  EXPECT_EQ(warnings, QStringList{"Invalid port ID"});
  EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays open";

  // 256, 0 and text without digits are all accepted; each needs a new dialog, and the warning
  // count afterwards shows none of them warned.
  for (const char* accepted : {"256", "0", "no digits"}) {
    CDlgNewCom again({5}, recorder());
    type(again.addressField(), "10.0.0.7");
    type(again.portIndexField(), accepted);
    again.okButton()->click();
    EXPECT_EQ(again.result(), QDialog::Accepted) << accepted;
  }
  EXPECT_EQ(warnings.size(), 1);
}

TEST_F(ComMappingGuiTest, AddDialogWithoutAFreePortCannotBeAccepted) {
  // With no free port the choice list is empty and comNumber() gives 0, so OK stays disabled even
  // with a valid address.
  CDlgNewCom dialog({}, recorder());
  type(dialog.addressField(), "10.0.0.7");
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  EXPECT_EQ(dialog.comNumber(), 0);
}

TEST_F(ComMappingGuiTest, ModifyDialogStartsFromAMappedEntryOnly) {
  // A port number with its MappingFields fills both fields and enables OK at once; std::nullopt
  // leaves them empty, and OK needs both filled.
  CSettingDlg mapped(3, MappingFields{{192, 168, 1, 2}, 4}, recorder());
  QLineEdit* com = mapped.comPortText();
  EXPECT_EQ(com->text(), "COM3");
  // The port is shown read-only: modify changes only the address and port index of an existing
  // port.
  EXPECT_TRUE(com->isReadOnly());
  EXPECT_EQ(mapped.addressField()->text(), "192.168.1.2");
  EXPECT_EQ(mapped.portIndexField()->text(), "4");
  EXPECT_TRUE(mapped.okButton()->isEnabled());

  CSettingDlg empty(7, std::nullopt, recorder());
  EXPECT_EQ(empty.addressField()->text(), "");
  EXPECT_EQ(empty.portIndexField()->text(), "");
  EXPECT_FALSE(empty.okButton()->isEnabled());
  type(empty.addressField(), "10.1.1.1");
  EXPECT_FALSE(empty.okButton()->isEnabled());
  type(empty.portIndexField(), "2");
  EXPECT_TRUE(empty.okButton()->isEnabled());
}

TEST_F(ComMappingGuiTest, ListFillsAddsAndStores) {
  // The constructor fills the list from the backend: COM3 and COM7 in port order, fixed column
  // widths, and the first row selected.
  CComMappingListCtrl list(backend(), recorder());
  QSignalSpy reports(&list, &CComMappingListCtrl::report);
  ASSERT_EQ(list.topLevelItemCount(), 2);
  EXPECT_EQ(list.headerItem()->text(0), "COM Port");
  EXPECT_EQ(list.headerItem()->text(1), "IP Address");
  EXPECT_EQ(list.headerItem()->text(2), "Port Index");
  EXPECT_EQ(list.columnWidth(0), 150);
  EXPECT_EQ(list.columnWidth(1), 300);
  EXPECT_EQ(list.columnWidth(2), 290);
  EXPECT_EQ(list.topLevelItem(0)->text(0), "COM3");
  EXPECT_EQ(list.topLevelItem(0)->text(1), "192.168.1.2");
  EXPECT_EQ(list.topLevelItem(1)->text(0), "COM7");
  EXPECT_EQ(list.selectedRow(), 0) << "the first row is selected after filling";

  // applyAdd appends the row, writes the mapping through the backend and emits one report;
  // QueryComPort then reads COM5 back as mapped.
  list.applyAdd(5, {192, 168, 1, 50}, 3);
  ASSERT_EQ(list.topLevelItemCount(), 3);
  EXPECT_EQ(list.topLevelItem(2)->text(0), "COM5");
  EXPECT_EQ(list.topLevelItem(2)->text(1), "192.168.1.50");
  EXPECT_EQ(list.topLevelItem(2)->text(2), "3");
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0][0].toString(), "COM5 -> 192.168.1.50, port index 3: stored in the driver's configuration.\n");
  PortValues stored;
  EXPECT_EQ(QueryComPort(driver->services(), driver->registry(), 5, &stored), PORT_MAPPED);
  EXPECT_EQ(stored.ip, 0x3201A8C0u);
  EXPECT_TRUE(warnings.isEmpty());

  // Unchanged values: no flag, no write.
  list.applyModify(0, {192, 168, 1, 2}, 1);
  EXPECT_EQ(list.table().entry(3).changed, 0u);
  EXPECT_EQ(reports.size(), 1);
  // A different port index (9) updates the row's third column and is written, which adds a second
  // report.
  list.applyModify(0, {192, 168, 1, 2}, 9);
  EXPECT_EQ(list.topLevelItem(0)->text(2), "9");
  EXPECT_EQ(reports.size(), 2);
}

TEST_F(ComMappingGuiTest, ARefusedWriteIsOneMessageAndTheEntryStaysChanged) {
  DriverBackend& b = backend();
  CComMappingListCtrl list(b, recorder());
  // The cast presumes this backend's writer is the MemoryRegistry; refuseWrites makes its writes
  // fail with kDenied.
  static_cast<MemoryRegistry&>(b.writer()).refuseWrites(WriteResult::kDenied);
  list.applyAdd(5, {192, 168, 1, 50}, 3);
  EXPECT_EQ(warnings, QStringList{"The mapping of COM5 was not stored: changing the driver's configuration needs "
                                  "administrator rights."});
  // The row is still added and the entry keeps changed = 1, while the registry still reports COM5
  // as free, so the unstored change stays marked.
  EXPECT_EQ(list.table().entry(5).changed, 1u);
  EXPECT_EQ(list.topLevelItem(2)->text(0), "COM5");
  EXPECT_EQ(QueryComPort(b.services(), b.registry(), 5, nullptr), PORT_FREE);
}

TEST_F(ComMappingGuiTest, WithoutTheDriverTheListIsEmpty) {
  // With the driver not running nothing is read, so no row exists and modifySelected returns
  // without opening a dialog.
  CComMappingListCtrl list(backend(false), recorder());
  EXPECT_EQ(list.topLevelItemCount(), 0);
  list.modifySelected();  // no row selected: no dialog, nothing changes
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ComMappingGuiTest, AddCommandRunsTheDialogAndAddsTheRow) {
  CComMappingListCtrl list(backend(), recorder());
  // addMapping runs its dialog modally, so the dialog is driven from a zero-delay timer that fires
  // inside that modal loop; ASSERT_NE there returns only from the lambda.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<CDlgNewCom*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->comPortChoice()->itemText(0), "COM2") << "COM1 is another device's, COM3 and COM7 mapped";
    // The free ports are COM2, COM4, COM5, COM6, COM8 and so on (COM1 taken, COM3 and COM7
    // mapped), so index 2 is COM5.
    dialog->comPortChoice()->setCurrentIndex(2);  // COM5
    // The port index is left at its default 1, which the new row then shows.
    dialog->addressField()->setText("172.16.0.9");
    dialog->okButton()->click();
  });
  list.addMapping();
  ASSERT_EQ(list.topLevelItemCount(), 3);
  EXPECT_EQ(list.topLevelItem(2)->text(0), "COM5");
  EXPECT_EQ(list.topLevelItem(2)->text(1), "172.16.0.9");
  EXPECT_EQ(list.topLevelItem(2)->text(2), "1");
}

TEST_F(ComMappingGuiTest, ModifyCommandEditsTheSelectedRow) {
  CComMappingListCtrl list(backend(), recorder());
  // Row 1 is COM7, whose DISABLE flag makes the dialog open with empty fields.
  list.setCurrentItem(list.topLevelItem(1));  // COM7, disabled: the fields start empty
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<CSettingDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->addressField()->text(), "");
    dialog->addressField()->setText("192.168.1.3");
    dialog->portIndexField()->setText("2");
    dialog->okButton()->click();
  });
  list.modifySelected();
  EXPECT_EQ(list.topLevelItem(1)->text(1), "192.168.1.3");
  EXPECT_EQ(list.table().entry(7).changed, 0u) << "the same address and port index as read";
}

// The bridge's state in Chinese, as the window's translation has it.
class ConnectedInChinese : public QTranslator {
 public:
  // isEmpty returns false so Qt consults this translator; only the "connected" text in
  // kModelTextContext is translated, and the empty QString returned otherwise counts as no
  // translation.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) == QLatin1String(kModelTextContext) && QLatin1String(source) == QLatin1String("connected"))
      return QString::fromUtf8("已连接");
    return {};
  }
};

TEST_F(ComMappingGuiTest, AMappingOpensAsATerminalShownInItsRow) {
  // Named by the process id so separate runs use separate directories; the bridge's terminal link
  // is created under XDG_RUNTIME_DIR/tavrik, and the old value is restored at the end.
  const auto runtime = std::filesystem::temp_directory_path() / ("tavrik-gui-" + std::to_string(getpid()));
  std::filesystem::create_directories(runtime);
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
  // A local echo server gives the bridge a TCP peer on 127.0.0.1.
  test::EchoServer server;
  MemoryRegistry registry;
  registry.setU32(kParameters + "4", "IP", 0x0100007F);  // 127.0.0.1
  driver = memoryDriverBackend(std::move(registry), true);
  driver->services().openAdminDevice();
  {
    CComMappingListCtrl list(*driver, recorder());
    QSignalSpy reports(&list, &CComMappingListCtrl::report);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    // Opens row 0 as a terminal bridged to the echo server; on failure bridge(0) stays null and
    // the joined warnings explain why.
    list.openBridge(0, server.port());
    ASSERT_NE(list.bridge(0), nullptr) << warnings.join("; ").toStdString();
    // The link is named after the COM port and points at the bridge's terminal, as the expected
    // cell text shows.
    const std::string link = (runtime / "tavrik" / "ttyCOM4").string();
    const QString expected =
        QString::fromStdString(link + " -> " + list.bridge(0)->terminalPath() + "  (connected)");
    const auto terminalCell = [&list] { return list.topLevelItem(0)->text(CComMappingListCtrl::kTerminalColumn); };
    // The state text arrives asynchronously, so the cell is polled for up to 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminalCell() == expected; }, 10000)) << terminalCell().toStdString();
    // The terminal column is widened to show the whole cell text and at least its header title.
    const int terminalWidth = list.columnWidth(CComMappingListCtrl::kTerminalColumn);
    EXPECT_GT(terminalWidth, list.fontMetrics().horizontalAdvance(terminalCell())) << "the path and state shown whole";
    EXPECT_GE(terminalWidth, list.header()->sectionSizeHint(CComMappingListCtrl::kTerminalColumn)) << "and the title";
    {
      ConnectedInChinese chinese;
      // The state text follows the installed translator even though the bridge's state does not
      // change.
      QCoreApplication::installTranslator(&chinese);  // the open row says its state in the language shown
      const QString said = QString(expected).replace("connected", QString::fromUtf8("已连接"));
      EXPECT_TRUE(QTest::qWaitFor([&] { return terminalCell() == said; }, 10000)) << terminalCell().toStdString();
      // After removal the cell returns to English, again with no change of state to trigger it.
      QCoreApplication::removeTranslator(&chinese);  // and back, with no change of state left to come
      EXPECT_TRUE(QTest::qWaitFor([&] { return terminalCell() == expected; }, 10000)) << terminalCell().toStdString();
    }
    // Opening the bridge emitted exactly one report, naming the link and the remote address.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][0].toString(),
              QString::fromStdString("COM4 is open as " + link + ", bridged to 127.0.0.1:" +
                                     std::to_string(server.port()) + ".\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // closeBridge clears the pointer and the cell and removes the link; symlink_status is used so
    // a dangling link would still count as existing.
    list.closeBridge(0);
    EXPECT_EQ(list.bridge(0), nullptr);
    EXPECT_EQ(terminalCell(), "");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    // Reopened so that destroying the list at the end of the scope must close it; the check after
    // the scope finds the link gone.
    list.openBridge(0, server.port());  // closed with the list
  }
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(runtime / "tavrik" / "ttyCOM4")));
  // Restores the environment and removes the directory, so later tests see the earlier runtime
  // directory.
  qputenv("XDG_RUNTIME_DIR", savedRuntime);
  std::filesystem::remove_all(runtime);
}

// The main window: the View entry switches lists; Add and Modify follow.
TEST_F(ComMappingGuiTest, MainWindowSwitchesToTheComListAndEnablesItsCommands) {
  // An empty device table and family registry; the transport fails every request with -1, since
  // only the COM list is exercised.
  DeviceTable table;
  FamilyRegistry families;
  class NoTransport : public Transport {
   public:
    int SendRequest(std::span<const std::uint8_t>, std::span<std::uint8_t>, int) override { return -1; }
  } transport;
  // The backend is passed by pointer in comPorts; backend() keeps it in `driver`, which outlives
  // the frame.
  CMainFrame frame(Workbench{.table = table,
                             .transport = transport,
                             .sockets = systemSocketLayer(),
                             .settings = {},
                             .families = families,
                             .messages = recorder(),
                             .comPorts = &backend()});
  QAction* add = frame.action(command::kAdd);
  QAction* modify = frame.action(command::kModify);
  QAction* toggle = frame.action(command::kViewComMapping);
  ASSERT_TRUE(add && modify && toggle);
  EXPECT_EQ(add->text(), "Add");
  EXPECT_EQ(modify->text(), "Modify");
  // At start the device list is current, Add and Modify are disabled, and the view holds a single
  // list.
  EXPECT_EQ(frame.view()->currentList(), CELView::kDeviceList);
  EXPECT_FALSE(add->isEnabled());
  EXPECT_FALSE(modify->isEnabled());
  EXPECT_EQ(frame.view()->count(), 1) << "the COM list is not built before it is shown";

  // Checking the toggle builds the COM list on first show, fills it from the backend, makes it
  // current and enables Add and Modify.
  toggle->setChecked(true);
  EXPECT_EQ(frame.view()->currentList(), CELView::kComMappingList);
  EXPECT_EQ(frame.view()->currentWidget(), frame.comMappingList());
  EXPECT_EQ(frame.comMappingList()->topLevelItemCount(), 2) << "filled when first shown";
  EXPECT_TRUE(add->isEnabled());
  EXPECT_TRUE(modify->isEnabled());
  // Emitting the list's report directly shows the frame has connected it to the information pane's
  // text.
  emit frame.comMappingList()->report(QStringLiteral("COM7 is stored.\n"));
  EXPECT_TRUE(frame.previewPane()->edit()->toPlainText().contains(QStringLiteral("COM7 is stored.")))
      << "its reports reach the information pane";

  // Unchecking returns to the device list and disables Add again.
  toggle->setChecked(false);
  EXPECT_EQ(frame.view()->currentList(), CELView::kDeviceList);
  EXPECT_FALSE(add->isEnabled());
}

}  // namespace
}  // namespace tavrik::comports
