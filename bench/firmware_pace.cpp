// The firmware broadcast at its default pace (10,000 packets a second from
// each socket) to a loopback sink that never reads: the packets a second
// it keeps, and the share of one processor core the sender takes for it
// (the sender sleeps until each packet is due; it must not spin). Target:
// within 5 % of the pace, at a small share of a core. The unpaced rate
// against a bare sendto loop is firmware_throughput's.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>

#include "bench/firmware_bench.h"
#include "firmware/packet_pace.h"
#include "firmware/upgrade_sender.h"
#include "firmware/upgrade_sockets.h"

using namespace tavrik;
using namespace tavrik::bench;

namespace {

constexpr auto kRunTime = std::chrono::seconds(3);
constexpr double kTolerance = 0.05;

struct Paced {
  double packetsPerSecond = 0;
  double coreShare = 0;  // processor seconds per wall-clock second
};

Paced sendPaced(std::uint16_t port, const FirmwareImage& image, const CipherState& cipher, long rate) {
  const UpgradeSockets sockets = openUpgradeSockets(systemSocketLayer(), {"127.0.0.1"});
  UpgradeSender sender(sockets.borrowed(), Endpoint{"127.0.0.1", port});
  const double cpuStart = processCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  sender.start(image, cipher, rate);
  // This thread sleeps meanwhile: the processor time is the sender's.
  std::this_thread::sleep_for(kRunTime);
  sender.requestStop();
  sender.join();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Paced{static_cast<double>(sender.packetsSent()) / wall, (processCpuSeconds() - cpuStart) / wall};
}

}  // namespace

int main() {
  const auto sink = openSink();
  if (!sink) return 1;
  std::mt19937 random(11);
  const CipherState cipher = madeUpCipher(random);
  const FirmwareImage image = randomImage(std::size_t{64} << 10, random);

  std::printf("paced firmware broadcast to a loopback sink, 272-byte datagrams, %lld s per run\n",
              static_cast<long long>(kRunTime.count()));
  std::printf("%12s %14s %12s %12s\n", "pace", "packets/s", "of pace", "core share");
  for (const long rate : {kDefaultPacketsPerSecond, 1000L, 50000L}) {
    const Paced paced = sendPaced(sink->localEndpoint().port, image, cipher, rate);
    const double ratio = paced.packetsPerSecond / static_cast<double>(rate);
    const bool ok = std::fabs(ratio - 1.0) <= kTolerance;
    std::printf("%12ld %14.0f %11.1f%% %11.1f%%%s\n", rate, paced.packetsPerSecond, 100.0 * ratio,
                100.0 * paced.coreShare,
                rate == kDefaultPacketsPerSecond ? (ok ? "  (target: within 5 % of the pace) OK" : "  MISSED") : "");
  }
  return 0;
}
