// The window's search against the CLI's on the same simulated fleet of
// 65,000 devices on loopback: how many each finds in its 5 s. The window's
// search dialog runs offscreen, as the window runs it. Then the same against
// a one-burst source (ref_burst beside this program, 65,000 replies in
// 100 ms), where a slow reader loses what overflows its receive buffer. The
// source runs on core 0, as scripts/bench --compare runs it: run this on
// core 1 (taskset -c 1) so that the two do not share a core.
//
// With --port N [--seconds S] it runs one search of the window's dialog (1 s
// by default) against a source already answering on loopback port N, and
// prints what it found and the CPU the search itself took, for
// scripts/bench_compare.py to set beside a raw reader.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QStandardPaths>

#include "bench/loopback_fleet.h"
#include "core/clock.h"
#include "core/search_runner.h"
#include "core/search_session.h"
#include "core/socket_layer.h"
#include "shell/search_dialog.h"

using namespace tavrik;

namespace {

constexpr std::size_t kFleetSize = 65000;

std::size_t cliSearch(const LinkSettings& link) {
  DeviceTable table;
  SearchSession session(table);
  runSearch(session, systemSocketLayer(), steadyClock(), link, link.interfaces);
  return table.size();
}

std::size_t windowSearch(const LinkSettings& link, int seconds = SearchSession::kDefaultSeconds) {
  DeviceTable table;
  CSearchDlg dialog(
      table, systemSocketLayer(), link,
      [](QWidget*, const QString& text) { std::printf("message: %s\n", text.toUtf8().constData()); }, seconds);
  dialog.exec();
  return table.size();
}

constexpr int kBurstSpreadMs = 100;

// Starts ref_burst on core 0 and points link at it; nullptr (said on
// stdout) when it cannot be started. The source exits after its one burst.
FILE* startBurst(const std::filesystem::path& source, LinkSettings& link) {
  const std::string command =
      "taskset -c 0 " + source.string() + " " + std::to_string(kFleetSize) + " " + std::to_string(kBurstSpreadMs);
  FILE* burst = ::popen(command.c_str(), "r");
  unsigned port = 0;
  if (burst == nullptr || std::fscanf(burst, "%u", &port) != 1) {
    std::printf("cannot start %s\n", source.c_str());
    if (burst != nullptr) ::pclose(burst);
    return nullptr;
  }
  link.devicePort = static_cast<std::uint16_t>(port);
  return burst;
}

template <typename Search>
void burstRound(const std::filesystem::path& source, const LinkSettings& fleetLink, const char* who, Search search) {
  LinkSettings link = fleetLink;
  FILE* burst = startBurst(source, link);
  if (burst == nullptr) return;
  std::printf("one burst: %s found %zu\n", who, search(link));
  std::fflush(stdout);
  ::pclose(burst);
}

// CPU time of the whole process so far (every thread), in milliseconds.
double cpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One window search against the source on port; its own CPU apart from the
// program's start.
int searchOnce(unsigned port, int seconds) {
  LinkSettings link;
  link.interfaces = {"127.0.0.1"};
  link.broadcastAddress = "127.0.0.1";
  link.devicePort = static_cast<std::uint16_t>(port);
  link.searchPort = 0;
  const double before = cpuMs();
  const std::size_t found = windowSearch(link, seconds);
  std::printf("window found %zu, search CPU %.1f ms\n", found, cpuMs() - before);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  if (argc >= 3 && std::string(argv[1]) == "--port") {
    const int seconds = argc >= 5 && std::string(argv[3]) == "--seconds" ? std::atoi(argv[4]) : 1;
    return searchOnce(static_cast<unsigned>(std::atoi(argv[2])), seconds);
  }

  const bench::LoopbackFleet fleet = bench::startLoopbackFleet(kFleetSize);
  if (!fleet.simulator) return 1;
  const LinkSettings& link = fleet.link;

  std::printf("search of %zu simulated devices on loopback (reply spread %d ms), 5 s each\n", kFleetSize,
              sim::SimulatorOptions{}.spreadMs);
  for (int round = 1; round <= 2; ++round) {
    const std::size_t cli = cliSearch(link);
    const std::size_t window = windowSearch(link);
    std::printf("round %d: CLI found %zu, window found %zu\n", round, cli, window);
  }
  const std::filesystem::path source = std::filesystem::path(argv[0]).parent_path() / "ref_burst";
  for (int round = 1; round <= 2; ++round) {
    burstRound(source, link, "CLI", cliSearch);
    burstRound(source, link, "window", [](const LinkSettings& l) { return windowSearch(l); });
  }
  return 0;
}
