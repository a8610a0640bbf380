// Every text of the main window fits its widget in each language shipped:
// the device list after a search of the built-in simulated fleet (loopback),
// the COM list, and the window's own dialogs. The device dialogs are checked
// beside their other tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "comports/driver_backend.h"
#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "dialog_fit.h"
#include "gui_app.h"
#include "shell/commands.h"
#include "shell/language.h"
#include "shell/device_list.h"
#include "shell/main_frame.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"

namespace tavrik {
namespace {

// Two mapped COM ports, one of them disabled, for the COM list's columns.
comports::MemoryRegistry comRegistry() {
  const std::string parameters = "SYSTEM\\CurrentControlSet\\Services\\Z_NSER\\Parameters\\COM";
  comports::MemoryRegistry registry;
  registry.setU32(parameters + "3", "IP", 0x0201A8C0);
  registry.setU32(parameters + "3", "PORT", 1);
  registry.setU32(parameters + "17", "IP", 0x0301A8C0);
  registry.setU32(parameters + "17", "PORT", 4001);
  registry.setU32(parameters + "17", "DISABLE", 1);
  return registry;
}

class WindowFitTest : public ::testing::TestWithParam<LanguageChoice> {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }

  void SetUp() override {
    ASSERT_TRUE(applyLanguage(GetParam()));
    std::string error;
    simulator = sim::startOnLoopback(sim::Fleet::builtIn(), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    settings.searchPort = 0;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings, settings.interfaces);
    comPorts = comports::memoryDriverBackend(comRegistry(), true);
    comPorts->services().openAdminDevice();
    frame = std::make_unique<CMainFrame>(Workbench{
        .table = table,
        .transport = *transport,
        .sockets = systemSocketLayer(),
        .settings = settings,
        .families = families,
        .messages = [](QWidget*, const QString&) {},
        .openUrl = [](const std::string&) {},
        .searchSeconds = 1,
        .comPorts = comPorts.get(),
        .ask = [](QWidget*, const QString&) { return false; },
        .localSubnets = [] { return std::vector<Subnet>{}; },
    });
    frame->resize(1024, 640);
    frame->show();
  }

  void TearDown() override { frame.reset(); }

  // Runs open(), which shows a modal dialog, and returns what does not fit
  // on any of its pages; the dialog is closed whatever happens.
  QStringList cutInModal(const std::function<void()>& open) {
    QStringList cut;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 30000);
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      seen = true;
      QApplication::processEvents();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) cut = test::cutTexts(*dialog);
      modal->close();
    });
    open();
    EXPECT_TRUE(seen) << "no dialog came up";
    return cut;
  }

  const test::TranslationGuard guard;  // first made, last gone
  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  FamilyRegistry families;
  std::unique_ptr<comports::DriverBackend> comPorts;
  std::unique_ptr<CMainFrame> frame;
};

TEST_P(WindowFitTest, TheMainWindowAfterASearch) {
  frame->broadcastSearch();
  ASSERT_GT(frame->deviceList()->shownRowCount(), 0);
  QApplication::processEvents();
  EXPECT_EQ(test::cutWidgets(*frame), QStringList{});
}

TEST_P(WindowFitTest, TheComMappingListAndItsDialogs) {
  frame->action(command::kViewComMapping)->setChecked(true);
  QApplication::processEvents();
  EXPECT_EQ(test::cutWidgets(*frame), QStringList{});
  EXPECT_EQ(cutInModal([this] { frame->addComMapping(); }), QStringList{});
}

TEST_P(WindowFitTest, TheWindowsOtherDialogs) {
  const std::pair<const char*, std::function<void()>> dialogs[] = {
      {"About", [this] { frame->showAbout(); }},
      {"Firmware", [this] { frame->firmwareUpgrade(); }},
      {"IP Search", [this] { frame->ipSearch(); }},
  };
  for (const auto& [name, open] : dialogs) EXPECT_EQ(cutInModal(open), QStringList{}) << name;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowFitTest,
                         ::testing::Values(LanguageChoice::English, LanguageChoice::Chinese),
                         [](const auto& info) {
                           return std::string(info.param == LanguageChoice::English ? "English" : "Chinese");
                         });

}  // namespace
}  // namespace tavrik
