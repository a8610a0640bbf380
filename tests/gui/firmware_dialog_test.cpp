// The customer firmware upgrade dialog, offscreen, sending to the
// simulator's firmware receiver on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <unistd.h>

#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/user_text.h"
#include "firmware/ui/customer_firmware_upgrade.h"
#include "gui_app.h"
#include "shell/commands.h"
#include "shell/main_frame.h"
#include "sim/firmware_receiver.h"

namespace tavrik {
namespace {

// The receiver is built with this key, while the dialog's key comes from kKeyHex through
// resolvePacketKey. The file arrives intact only when both describe the same sixteen bytes.
const sim::FirmwareKey kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// The key in the form the dialog resolves from an option, 32 hex digits; the shorter 0102 below
// fails that length.
const std::string kKeyHex = "0102030405060708090a0b0c0d0e0f10";  // RFC 6229's test key

class FirmwareDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override {
    // Port 0 lets the receiver take any free loopback port; the dialog is then pointed at port()
    // so both ends meet there.
    receiver = std::make_unique<sim::FirmwareReceiver>(kKey, sim::FirmwareReceiverOptions{"127.0.0.1", 0});
    std::string error;
    ASSERT_TRUE(receiver->start(&error)) << error;
    settings.interfaces = {"127.0.0.1"};
    settings.broadcastAddress = "127.0.0.1";
    settings.firmwarePort = receiver->port();
    // The process id keeps this folder apart from another run sharing the temp directory; TearDown
    // removes it.
    folder = std::filesystem::temp_directory_path() / ("tavrik_gui_fw_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The key is resolved from keyOption each time it is asked for, so a test can change keyOption
    // between attempts. messages collects each message box text instead of showing it.
    dialog = std::make_unique<CCustomerFirmwareUpgrade>(
        systemSocketLayer(), settings, [this] { return resolvePacketKey({keyOption, {}, {}}); },
        [this](QWidget*, const QString& text) { messages << text; });
  }
  void TearDown() override {
    // The dialog goes before the folder, so it is closed before its file is deleted.
    dialog.reset();
    std::error_code ignored;
    // The error_code overload of remove_all reports failure through ignored instead of throwing.
    std::filesystem::remove_all(folder, ignored);
  }

  QString writeFile(const std::string& name, std::size_t size) {
    bytes.resize(size);
    // Each byte depends on its place, so a block put at the wrong offset changes the received
    // file. For k = 300, 300 * 29 + 1 = 8701, which keeps 253 after truncation to a byte.
    for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k * 29 + k / 256);
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(size));
    return QString::fromStdString(path.string());
  }

  QLineEdit* path() { return dialog->findChild<QLineEdit*>("filePath"); }
  QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(name); }
  QProgressBar* bar() { return dialog->findChild<QProgressBar*>("progress"); }
  QString cycles() { return dialog->findChild<QLabel*>("cycles")->text(); }

  // Lets the window's timer run until the dialog has gone back to idle.
  bool waitUntilIdle() {
    // Polls at most 200 times at 10 ms, about two seconds, letting events run so the dialog's
    // timer can finish.
    for (int i = 0; i < 200 && dialog->sending(); ++i) QTest::qWait(10);
    return !dialog->sending();
  }

  std::unique_ptr<sim::FirmwareReceiver> receiver;
  LinkSettings settings;
  std::filesystem::path folder;
  std::vector<std::uint8_t> bytes;
  // Starts as the valid key; the refusal test swaps it for none or a short one.
  std::optional<std::string> keyOption = kKeyHex;
  QStringList messages;
  std::unique_ptr<CCustomerFirmwareUpgrade> dialog;
};

TEST_F(FirmwareDialogTest, UpgradeSendsTheFileUntilStop) {
  dialog->openSockets();
  dialog->show();
  EXPECT_EQ(dialog->windowTitle(), "Customer firmware upgrade");
  path()->setText(writeFile("fw.bin", 4000));
  dialog->upgrade();
  EXPECT_TRUE(dialog->sending());
  EXPECT_FALSE(button("upgrade")->isEnabled());
  // The pace line follows from the rate: 16 blocks at 10000 packets a second take 16 / 10000 s =
  // 1.6 ms.
  EXPECT_EQ(dialog->findChild<QLabel*>("pace")->text(),
            "10000 packets a second from each interface; one cycle of 16 block(s) takes 1.6 ms");
  ASSERT_TRUE(receiver->waitForFile(5000));
  EXPECT_EQ(*receiver->file(), bytes);
  // Two whole cycles out before Stop, as the line beside the bar says.
  for (int i = 0; i < 200 && dialog->packetsSent() < 32; ++i) QTest::qWait(10);
  // 32 packets are two cycles of 16 blocks; the extra wait gives the cycles label time to be
  // redrawn from that count.
  QTest::qWait(120);
  EXPECT_TRUE(cycles().endsWith("whole cycle(s) through the file sent")) << cycles().toStdString();
  // The first word of the cycles line is the count of whole cycles.
  EXPECT_GE(cycles().section(' ', 0, 0).toInt(), 2);

  dialog->stop();
  ASSERT_TRUE(waitUntilIdle());
  // Stop puts the bar back to zero and leaves the dialog open for another upgrade.
  EXPECT_EQ(bar()->value(), 0);
  EXPECT_TRUE(button("upgrade")->isEnabled());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(FirmwareDialogTest, CancelWhileSendingEndsTheWorkerAndClosesTheDialog) {
  dialog->openSockets();
  dialog->show();
  path()->setText(writeFile("fw.bin", 600));
  dialog->upgrade();
  ASSERT_TRUE(receiver->waitForFile(5000));
  // reject ends the sending at once: sending() is already false on return, without waiting for the
  // timer.
  dialog->reject();
  EXPECT_FALSE(dialog->sending());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // Nothing more goes out: once the receiver has drained its queue, its
  // count stays.
  std::size_t taken = 0;
  // Loops until the count holds still over 50 ms, so packets queued before reject are taken first;
  // the later 100 ms wait then shows no new one arrives.
  do {
    taken = receiver->packetsTaken();
    QTest::qWait(50);
  } while (receiver->packetsTaken() != taken);
  QTest::qWait(100);
  EXPECT_EQ(receiver->packetsTaken(), taken);
  // The path stays for the next opening.
  dialog->openSockets();
  // Reopening the sockets keeps the path typed before the cancel.
  EXPECT_EQ(path()->text(), QString::fromStdString((folder / "fw.bin").string()));
}

TEST_F(FirmwareDialogTest, EveryRefusalIsSaidAndSendsNothing) {
  dialog->openSockets();
  // Each case breaks one precondition: no file, no key, a key too short, a missing file, an empty
  // file.
  const struct {
    QString file;
    std::optional<std::string> key;
    QString message;
  } cases[] = {
      {"", kKeyHex, "Please select the upgrade file!"},
      {writeFile("fw.bin", 600), std::nullopt, "No firmware packet key: set Firmware/PacketKey"},
      {writeFile("fw.bin", 600), "0102", "from --firmware-key is not 32 hex digits"},
      {QString::fromStdString((folder / "missing.bin").string()), kKeyHex, "Can't Open file "},
      {writeFile("empty.bin", 0), kKeyHex, "The upgrade file is empty"},
  };
  for (const auto& c : cases) {
    messages.clear();
    keyOption = c.key;
    path()->setText(c.file);
    dialog->upgrade();
    ASSERT_EQ(messages.size(), 1) << c.message.toStdString();
    // Some messages begin with the expected text and others carry it after a name or path, so
    // either form passes.
    EXPECT_TRUE(messages.front().startsWith(c.message) || messages.front().contains(c.message))
        << messages.front().toStdString();
    EXPECT_FALSE(messages.front().contains("0102")) << "the key is never shown";
    EXPECT_FALSE(dialog->sending());
    EXPECT_TRUE(button("upgrade")->isEnabled());
  }
  QTest::qWait(30);
  // The short wait lets any stray datagram reach the receiver; zero taken and zero refused means
  // no case sent anything.
  EXPECT_EQ(receiver->packetsTaken() + receiver->packetsRefused(), 0u);
}

// Chinese for the model texts the dialog shows, so that the test does not
// depend on what the shipped translation holds today.
class FirmwareChinese : public QTranslator {
 public:
  // Reporting itself as not empty makes Qt consult this translator; any text it returns empty for
  // falls back to the English source.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    // Only the model-text context is translated, so other strings keep their English and only the
    // dialog's model texts are checked.
    if (QLatin1String(context) != QLatin1String(kModelTextContext)) return {};
    static const std::pair<const char*, const char*> kTexts[] = {
        {"%1 packets a second from each interface; one cycle of %2 block(s) takes %3 %4",
         "每个接口每秒发送 %1 个包；一轮 %2 个块需要 %3 %4"},
        {"ms", "毫秒"},
        {"The upgrade file is empty: there is nothing to send!", "升级文件为空：没有可发送的内容！"},
    };
    for (const auto& [english, chinese] : kTexts) {
      if (QLatin1String(source) == QLatin1String(english)) return QString::fromUtf8(chinese);
    }
    return {};
  }
};

TEST_F(FirmwareDialogTest, FileCheckAndPaceAreSaidInTheLanguageShown) {
  FirmwareChinese chinese;
  QCoreApplication::installTranslator(&chinese);
  dialog->openSockets();
  dialog->show();
  path()->setText(writeFile("empty.bin", 0));
  dialog->upgrade();
  // The empty-file refusal comes through translation before any sending starts.
  EXPECT_EQ(messages, QStringList{QString::fromUtf8("升级文件为空：没有可发送的内容！")});

  path()->setText(writeFile("fw.bin", 4000));
  dialog->upgrade();
  const auto pace = [this] { return dialog->findChild<QLabel*>("pace")->text(); };
  EXPECT_EQ(pace(), QString::fromUtf8("每个接口每秒发送 10000 个包；一轮 16 个块需要 1.6 毫秒"));
  // Removing the translator while sending shows that the pace line is redrawn on the dialog's
  // timer rather than set once when sending began; up to 5 s is allowed.
  QCoreApplication::removeTranslator(&chinese);  // said again in English while sending
  const QString english = "10000 packets a second from each interface; one cycle of 16 block(s) takes 1.6 ms";
  EXPECT_TRUE(QTest::qWaitFor([&] { return pace() == english; }, 5000)) << pace().toStdString();
  dialog->stop();
  EXPECT_TRUE(waitUntilIdle());
}

TEST_F(FirmwareDialogTest, StopWhileIdleResetsTheBarAndEnterDoesNotClose) {
  dialog->openSockets();
  dialog->show();
  // Stop with nothing sending is allowed and only resets the bar.
  dialog->stop();
  EXPECT_FALSE(dialog->sending());
  EXPECT_EQ(bar()->value(), 0);
  EXPECT_TRUE(button("upgrade")->isEnabled());
  // Neither Return on the dialog nor Enter in the path field closes it or runs an upgrade with the
  // empty path, as the empty messages show.
  QTest::keyClick(dialog.get(), Qt::Key_Return);
  QTest::keyClick(path(), Qt::Key_Enter);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FirmwareDialogTest, TheFirstDroppedFileFillsThePath) {
  EXPECT_TRUE(dialog->acceptDrops());
  const QString file = writeFile("dropped.bin", 10);
  // Only the first of several dropped files is taken; a URL that is not a local file is refused
  // and leaves the path as it was.
  EXPECT_TRUE(dialog->takeDroppedFiles({QUrl::fromLocalFile(file), QUrl::fromLocalFile("/tmp/second.bin")}));
  EXPECT_EQ(path()->text(), file);
  EXPECT_FALSE(dialog->takeDroppedFiles({QUrl("http://example.com/fw.bin")}));
  EXPECT_EQ(path()->text(), file);
}

TEST_F(FirmwareDialogTest, MainWindowCommandRunsTheDialogObjectItKeeps) {
  DeviceTable table;
  FamilyRegistry families;
  // A transport that answers every request with -1, enough to build the frame.
  struct NoTransport : Transport {
    int SendRequest(std::span<const std::uint8_t>, std::span<std::uint8_t>, int) override { return -1; }
  } transport;
  CMainFrame frame(Workbench{.table = table, .transport = transport, .sockets = systemSocketLayer(),
                             .settings = settings, .families = families,
                             .messages = [this](QWidget*, const QString& text) { messages << text; }});
  QAction* command = frame.action(command::kFirmwareUpgrade);
  ASSERT_TRUE(command->isEnabled());
  // The frame keeps one dialog object, and each trigger must show that same object modally.
  CCustomerFirmwareUpgrade* object = frame.firmwareDialog();
  for (const QString& typed : {QStringLiteral("first.bin"), QString()}) {
    // The single shot fires once trigger has entered the dialog's modal loop, so activeModalWidget
    // is the dialog. It fills the path on the first round only, then rejects to end the loop; a
    // failed ASSERT here returns only from the lambda.
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<CCustomerFirmwareUpgrade*>(QApplication::activeModalWidget());
      ASSERT_EQ(shown, object);
      if (!typed.isEmpty()) shown->findChild<QLineEdit*>("filePath")->setText(typed);
      shown->reject();
    });
    command->trigger();
    // The second round types nothing, yet the path still reads first.bin, so the kept object
    // carries its text from one opening to the next.
    EXPECT_EQ(object->findChild<QLineEdit*>("filePath")->text(), "first.bin");
  }
}

}  // namespace
}  // namespace tavrik
