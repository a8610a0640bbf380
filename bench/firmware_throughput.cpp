// Packets per second of the firmware upgrade sender against a bare sendto
// loop of 272-byte datagrams, both to a loopback sink that never reads (the
// kernel drops what overflows it, the same for both). The sender's target
// is 90 % of the bare loop: it must not wait for anything between packets.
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

#include "core/socket_layer.h"
#include "firmware/upgrade_sender.h"
#include "firmware/upgrade_sockets.h"

using namespace tavrik;

namespace {

constexpr auto kRunTime = std::chrono::seconds(2);
constexpr int kRounds = 3;
constexpr double kTarget = 0.90;

double bareSendtoRate(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::vector<std::uint8_t> datagram(kUpgradePacketSize, 0x5A);
  std::uint64_t sent = 0;
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + kRunTime;
  while (std::chrono::steady_clock::now() < end) {
    // The clock is read once per 64 sends, so that it costs the loop little.
    for (int i = 0; i < 64; ++i) {
      ::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
      ++sent;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ::close(fd);
  return static_cast<double>(sent) / seconds;
}

double senderRate(std::uint16_t port, const FirmwareImage& image, const CipherState& cipher) {
  const UpgradeSockets sockets = openUpgradeSockets(systemSocketLayer(), {"127.0.0.1"});
  UpgradeSender sender(sockets.borrowed(), Endpoint{"127.0.0.1", port});
  const auto start = std::chrono::steady_clock::now();
  sender.start(image, cipher);
  std::this_thread::sleep_for(kRunTime);
  sender.requestStop();
  sender.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return static_cast<double>(sender.packetsSent()) / seconds;
}

}  // namespace

int main() {
  // A sink that is never read: bound, so that sends are not refused.
  auto sink = systemSocketLayer().openUdp("127.0.0.1", 0);
  if (!sink) {
    std::fprintf(stderr, "cannot open the loopback sink\n");
    return 1;
  }
  const std::uint16_t port = sink->localEndpoint().port;

  std::mt19937 random(7);
  std::vector<std::uint8_t> file(1 << 20);  // 1 MiB: 4096 blocks
  for (auto& b : file) b = static_cast<std::uint8_t>(random());
  PacketKey key;  // made here: the benchmark needs no device's key
  for (auto& b : key) b = static_cast<std::uint8_t>(random());
  const FirmwareImage image{static_cast<std::uint32_t>(file.size()), cutIntoBlocks(file)};
  const CipherState cipher = scheduleKey(key);

  double bare = 0;
  double sender = 0;
  for (int round = 0; round < kRounds; ++round) {
    bare = std::max(bare, bareSendtoRate(port));
    sender = std::max(sender, senderRate(port, image, cipher));
  }
  const double ratio = sender / bare;
  std::printf("firmware broadcast to a loopback sink, 272-byte datagrams, best of %d runs of %lld s\n", kRounds,
              static_cast<long long>(kRunTime.count()));
  std::printf("bare sendto loop   %10.0f packets/s\n", bare);
  std::printf("upgrade sender     %10.0f packets/s  (%.1f %% of the bare loop; target >= %.0f %%) %s\n", sender,
              100.0 * ratio, 100.0 * kTarget, ratio >= kTarget ? "OK" : "MISSED");
  return 0;
}
