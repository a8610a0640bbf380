// Time of one device exchange (OP_QUERY_DEVICE) through the real transport
// against the in-process simulator on loopback. The transport waits on its
// sockets, so an answer is handed back as soon as it arrives; a loop that
// sleeps 100 ms before each poll could never answer in under 100 ms.
//   bench_exchange_latency PORT KEY ROUNDS   against a responder already
//   running on loopback port PORT: prints only the median in microseconds,
//   beside the raw client's (scripts/bench --compare).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/bytes.h"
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

// Median microseconds of rounds exchanges for key against a responder on
// loopback port port; -1 when none succeeded.
double medianAgainst(std::uint16_t port, const DeviceKey& key, int rounds) {
  LinkSettings link;
  link.interfaces = {"127.0.0.1"};
  link.broadcastAddress = "127.0.0.1";
  link.devicePort = port;
  UdpTransport transport(systemSocketLayer(), steadyClock(), link, link.interfaces);
  const auto request = buildCheckedRequest(OP_QUERY_DEVICE, key);
  std::vector<double> times;
  std::vector<std::uint8_t> reply;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = exchange(transport, request, OP_QUERY_DEVICE, ProtocolFamily::DeviceList, reply);
    const auto end = std::chrono::steady_clock::now();
    if (ok) times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (times.empty()) return -1;
  std::sort(times.begin(), times.end());
  return percentile(times, 0.5);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4) {
    const auto key = parseHexText(argv[2]);
    if (!key || key->size() != kKeySize) return 2;
    DeviceKey deviceKey;
    std::copy(key->begin(), key->end(), deviceKey.begin());
    const double median = medianAgainst(static_cast<std::uint16_t>(std::atoi(argv[1])), deviceKey, std::atoi(argv[3]));
    if (median < 0) return 1;
    std::printf("%.1f\n", median);
    return 0;
  }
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
