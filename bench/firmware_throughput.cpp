// Packets per second of the firmware upgrade sender against a bare sendto
// loop of 272-byte datagrams, both to a loopback sink that never reads (the
// kernel drops what overflows it, the same for both). The sender's target
// is 90 % of the bare loop: it must not wait for anything between packets.
// Both loops are bound by the processor (a loopback send does the whole
// delivery in the sender's time), so besides wall-clock rates the program
// prints packets per second of processor time, which other work on a busy
// computer does not skew; the target is judged on those.
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/firmware_bench.h"
#include "firmware/upgrade_sender.h"
#include "firmware/upgrade_sockets.h"

using namespace tavrik;
using namespace tavrik::bench;

namespace {

constexpr auto kRunTime = std::chrono::seconds(1);
constexpr int kRounds = 5;  // interleaved, best of each: a busy computer skews single runs
constexpr double kTarget = 0.90;

// Packets per second of wall-clock time and of the process's processor time.
struct Rate {
  double wall = 0;
  double cpu = 0;
};

// Runs send (which returns the packets it sent) and measures it.
template <class Send>
Rate measure(Send&& send) {
  const double cpuStart = processCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const double packets = static_cast<double>(send());
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Rate{packets / wall, packets / (processCpuSeconds() - cpuStart)};
}

std::uint64_t bareSendto(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::vector<std::uint8_t> datagram(kUpgradePacketSize, 0x5A);
  std::uint64_t sent = 0;
  const auto end = std::chrono::steady_clock::now() + kRunTime;
  while (std::chrono::steady_clock::now() < end) {
    // The clock is read once per 64 sends, so that it costs the loop little.
    for (int i = 0; i < 64; ++i) {
      ::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
      ++sent;
    }
  }
  ::close(fd);
  return sent;
}

std::uint64_t sendWithSender(std::uint16_t port, const FirmwareImage& image, const CipherState& cipher) {
  const UpgradeSockets sockets = openUpgradeSockets(systemSocketLayer(), {"127.0.0.1"});
  UpgradeSender sender(sockets.borrowed(), Endpoint{"127.0.0.1", port});
  sender.start(image, cipher, 0);
  std::this_thread::sleep_for(kRunTime);
  sender.requestStop();
  sender.join();
  return sender.packetsSent();
}

Rate best(Rate a, Rate b) { return Rate{std::max(a.wall, b.wall), std::max(a.cpu, b.cpu)}; }

}  // namespace

int main() {
  const auto sink = openSink();
  if (!sink) return 1;
  const std::uint16_t port = sink->localEndpoint().port;

  std::mt19937 random(7);
  const CipherState cipher = madeUpCipher(random);
  std::printf("firmware broadcast to a loopback sink, 272-byte datagrams, best of %d interleaved runs of %lld s\n",
              kRounds, static_cast<long long>(kRunTime.count()));
  std::printf("%-34s %14s %14s %9s\n", "", "packets/s", "per CPU second", "of bare");
  // A small image's packets stay in the processor's caches; a large one's
  // are read from memory at each pass, which the bare loop never does.
  for (const std::size_t size : {std::size_t{64} << 10, std::size_t{1} << 20}) {
    const FirmwareImage image = randomImage(size, random);
    Rate bare;
    Rate sender;
    for (int round = 0; round < kRounds; ++round) {
      bare = best(bare, measure([&] { return bareSendto(port); }));
      sender = best(sender, measure([&] { return sendWithSender(port, image, cipher); }));
    }
    const double ratio = sender.cpu / bare.cpu;
    std::printf("%-34s %14.0f %14.0f\n", "bare sendto loop", bare.wall, bare.cpu);
    std::printf("upgrade sender, %4zu KiB image      %14.0f %14.0f %8.1f%%  (target >= %.0f %%) %s\n", size >> 10,
                sender.wall, sender.cpu, 100.0 * ratio, 100.0 * kTarget, ratio >= kTarget ? "OK" : "MISSED");
  }
  return 0;
}
