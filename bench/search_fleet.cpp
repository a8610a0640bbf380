// A whole search (5 s) against a simulated fleet of 1000 devices on
// loopback: how many are found and when the last one came, with the
// default reply spread and with every answer in one burst.
#include <sys/socket.h>

#include <chrono>
#include <cstdio>

#include "core/clock.h"
#include "core/search_runner.h"
#include "core/search_session.h"
#include "core/socket_layer.h"
#include "sim/fleet.h"
#include "sim/simulator.h"

using namespace tavrik;

namespace {

constexpr std::size_t kFleetSize = 1000;
// What the search sockets ask for; the system may grant less.
constexpr int kAskedReceiveBuffer = 8 * 1024 * 1024;

// The receive buffer a socket actually gets when it asks for kAskedReceiveBuffer.
int grantedReceiveBuffer() {
  auto socket = systemSocketLayer().openUdp("127.0.0.1", 0, kAskedReceiveBuffer);
  int size = 0;
  socklen_t length = sizeof size;
  if (!socket || getsockopt(static_cast<int>(socket->nativeHandle()), SOL_SOCKET, SO_RCVBUF, &size, &length) != 0) {
    return -1;
  }
  return size;
}

void searchWithSpread(int spreadMs) {
  sim::SimulatorOptions options;
  options.address = "127.0.0.1";
  options.port = 0;
  options.spreadMs = spreadMs;
  sim::Simulator simulator(sim::Fleet::generated(kFleetSize), options);
  std::string error;
  if (!simulator.start(&error)) {
    std::printf("cannot start the simulator: %s\n", error.c_str());
    return;
  }
  LinkSettings link;
  link.interfaces = {"127.0.0.1"};
  link.broadcastAddress = "127.0.0.1";
  link.devicePort = simulator.port();
  link.searchPort = 0;

  DeviceTable table;
  SearchSession session(table);
  const auto start = std::chrono::steady_clock::now();
  double lastFoundMs = 0;
  runSearch(session, systemSocketLayer(), steadyClock(), link, link.interfaces, [&](std::size_t) {
    lastFoundMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  });
  std::printf("spread %3d ms: found %zu/%zu, last found at %.0f ms after opening (%zu replies sent)\n", spreadMs,
              table.size(), kFleetSize, lastFoundMs, simulator.repliesSent());
}

}  // namespace

int main() {
  std::printf("search of %zu simulated devices on loopback, 5 s\n", kFleetSize);
  searchWithSpread(sim::SimulatorOptions{}.spreadMs);
  searchWithSpread(0);
  std::printf("search receive buffer: asked %d bytes, the system granted %d\n", kAskedReceiveBuffer,
              grantedReceiveBuffer());
  return 0;
}
