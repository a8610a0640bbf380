// Texts with a count take the plural form of the count they show: the
// translation is asked with that number, so "1 device" and "2 devices"
// can differ in the languages that make them differ.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTranslator>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "shell/main_frame.h"
#include "shell/preview_pane.h"
#include "sim/loopback_fleet.h"
#include "sitefile/ui/address_command.h"
#include "sitefile/ui/site_compare_dialog.h"

namespace tavrik {
namespace {

// English plural forms made from the source: "(s)" is dropped for one and
// becomes "s" for any other count. Texts asked without a count are left
// to the source, so a counted text that lost its count stands out.
class PluralEnglish : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int n) const override {
    if (n < 0) return {};
    return QString::fromUtf8(source).replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
  }
};

// The information pane after a Broadcast Search that finds `devices`.
QString searchPane(int devices) {
  LinkSettings settings;
  std::string error;
  auto simulator = sim::startOnLoopback(sim::Fleet::generated(static_cast<std::size_t>(devices)), settings, 0, &error);
  if (!simulator) return QString::fromStdString(error);
  settings.searchPort = 0;
  UdpTransport transport(systemSocketLayer(), steadyClock(), settings, settings.interfaces);
  DeviceTable table;
  FamilyRegistry families;
  CMainFrame frame(Workbench{.table = table,
                             .transport = transport,
                             .sockets = systemSocketLayer(),
                             .settings = settings,
                             .families = families,
                             .messages = [](QWidget*, const QString&) {},
                             .searchSeconds = 1});
  frame.broadcastSearch();
  return frame.previewPane()->edit()->toPlainText();
}

QString compareSummary(int listed) {
  const site::CSiteCompareDlg dialog(QStringLiteral("site.json"), {}, static_cast<std::size_t>(listed));
  const auto* label = dialog.findChild<QLabel*>();
  return label != nullptr ? label->text() : QString();
}

TEST(PluralTextTest, ACountedTextTakesTheFormOfItsCount) {
  test::ensureApplication();
  PluralEnglish english;
  QCoreApplication::installTranslator(&english);
  struct Case {
    const char* what;
    std::function<QString(int)> shown;
    QString one, two;
  } cases[] = {
      {"search pane", searchPane, "--Information--\n1 Device is Finded.\n", "--Information--\n2 Devices is Finded.\n"},
      {"site compare", compareSummary, "The 1 device that answered match site.json.",
       "The 2 devices that answered match site.json."},
      {"selected rows", [](int n) { return site::addressScope(static_cast<std::size_t>(n), true); },
       "1 selected device", "2 selected devices"},
      {"rows shown", [](int n) { return site::addressScope(static_cast<std::size_t>(n), false); },
       "all 1 device shown", "all 2 devices shown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.shown(1), c.one) << c.what;
    EXPECT_EQ(c.shown(2), c.two) << c.what;
  }
  QCoreApplication::removeTranslator(&english);
}

}  // namespace
}  // namespace tavrik
