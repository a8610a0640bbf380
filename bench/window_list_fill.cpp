// The device list, offscreen: filling it from a table of 1,000 and of
// 65,000 devices, then sorting by IP address and by name, each timed up to
// the next paint. Prints figures; nothing is sent anywhere.
#include <chrono>
#include <cstdio>
#include <string>

#include <QApplication>
#include <QStandardPaths>

#include "shell/device_list.h"
#include "shell/device_texts.h"

using namespace tavrik;

namespace {

// SendRequest fails with -1 on every call without touching the buffers, so any exchange the list
// starts ends at once.
class NoTransport : public Transport {
 public:
  int SendRequest(std::span<const std::uint8_t>, std::span<std::uint8_t>, int) override { return -1; }
};

// n Pavo-DMX8 records with scattered addresses, names and universes.
DeviceTable fleet(std::size_t n) {
  DeviceTable table;
  for (std::size_t i = 0; i < n; ++i) {
    SummaryInfo info;
    const std::uint32_t type = 0x90000008;
    for (int b = 0; b < 4; ++b) info.bytes[static_cast<std::size_t>(b)] = (type >> (8 * b)) & 0xFF;
    const std::uint32_t mixed = static_cast<std::uint32_t>(i) * 2654435761u;
    // Only the last four MAC bytes vary, taken from the same mixed value.
    for (int b = 0; b < 4; ++b) info.bytes[record::kMac + 2 + static_cast<std::size_t>(b)] = (mixed >> (8 * b)) & 0xFF;
    info.bytes[record::kIp] = 10;
    // The IP takes mixed's bits 8–15, then 16–23, then 0–7, after a fixed first byte of 10.
    info.bytes[record::kIp + 1] = (mixed >> 8) & 0xFF;
    info.bytes[record::kIp + 2] = (mixed >> 16) & 0xFF;
    info.bytes[record::kIp + 3] = mixed & 0xFF;
    const std::string name = "node-" + std::to_string(mixed % 100000);
    std::copy(name.begin(), name.end(), info.bytes.begin() + record::kName);
    info.bytes[record::kSubUni] = mixed & 0xFF;
    info.bytes[record::kUniCount] = 8;
    table.append(info);
  }
  return table;
}

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void measure(std::size_t n) {
  DeviceTable table = fleet(n);
  NoTransport transport;
  FamilyRegistry families;
  ExchangeWorker worker;
  CConfigurationListCtrl list(table, transport, worker, families, [](QWidget*, const QString&) {});
  // A fixed size keeps each timed repaint over the same viewport in both runs.
  list.resize(1000, 600);
  list.show();
  // The first show's layout and paint happen here, outside the timed spans.
  QApplication::processEvents();

  auto start = std::chrono::steady_clock::now();
  // Each figure includes a forced repaint, so it covers the work up to pixels.
  list.rebuild();
  list.repaint();
  const double fillMs = msSince(start);

  start = std::chrono::steady_clock::now();
  list.sortBy(kIpColumn, Qt::AscendingOrder);
  list.repaint();
  const double ipMs = msSince(start);

  start = std::chrono::steady_clock::now();
  list.sortBy(kNameColumn, Qt::AscendingOrder);
  list.repaint();
  const double nameMs = msSince(start);

  start = std::chrono::steady_clock::now();
  // The filter is timed on the list as the name sort left it.
  list.setFilterText(QStringLiteral("node-1"));
  list.repaint();
  const double filterMs = msSince(start);

  std::printf("%6zu rows: fill %7.1f ms, sort by IP %7.1f ms, sort by name %7.1f ms, filter %7.1f ms (%d shown)\n", n,
              fillMs, ipMs, nameMs, filterMs, list.shownRowCount());
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is only a default, so a caller can still set another one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // the column widths saved go nowhere the user keeps
  std::printf("device list, offscreen, each figure up to the next paint (target: 65,000 under 100 ms)\n");
  measure(1000);
  measure(65000);
  return 0;
}
