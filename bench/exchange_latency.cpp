// Time of one device exchange (OP_QUERY_DEVICE) through the real transport
// against the in-process simulator on loopback. The transport waits on its
// sockets, so an answer is handed back as soon as it arrives; a loop that
// sleeps 100 ms before each poll could never answer in under 100 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/clock.h"
#include "core/request.h"
#include "core/udp_transport.h"
#include "sim/fleet.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"

using namespace tavrik;

namespace {

constexpr int kRounds = 1000;
constexpr double kTargetMs = 0.5;
constexpr double kSleepThenPollMs = 100.0;

double percentile(std::vector<double> sorted, double p) {
  const std::size_t i = std::min(sorted.size() - 1, static_cast<std::size_t>(p * static_cast<double>(sorted.size())));
  return sorted[i];
}

}  // namespace

int main() {
  LinkSettings link;
  std::string error;
  const auto fleet = sim::startOnLoopback(sim::Fleet::builtIn(), link, 0, &error);
  if (!fleet) {
    std::fprintf(stderr, "cannot start the simulator: %s\n", error.c_str());
    return 1;
  }
  const sim::Simulator& simulator = *fleet;
  UdpTransport transport(systemSocketLayer(), steadyClock(), link, link.interfaces);
  const auto request = buildCheckedRequest(OP_QUERY_DEVICE, simulator.key(3));

  std::vector<double> times;
  int failures = 0;
  for (int i = 0; i < kRounds; ++i) {
    std::vector<std::uint8_t> reply;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = exchange(transport, request, OP_QUERY_DEVICE, ProtocolFamily::DeviceList, reply);
    const auto end = std::chrono::steady_clock::now();
    if (!ok) {
      ++failures;
      continue;
    }
    times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  if (times.empty()) {
    std::printf("no exchange succeeded (%d failures)\n", failures);
    return 1;
  }
  std::sort(times.begin(), times.end());
  const double median = percentile(times, 0.5);
  std::printf("exchange OP_QUERY_DEVICE over loopback, %zu rounds (%d failed)\n", times.size(), failures);
  std::printf("median exchange %.3f ms, p90 %.3f ms (target <= %.1f ms; a sleep-then-poll loop: >= %.0f ms) %s\n",
              median, percentile(times, 0.9), kTargetMs, kSleepThenPollMs, median <= kTargetMs ? "OK" : "MISSED");
  return 0;
}
