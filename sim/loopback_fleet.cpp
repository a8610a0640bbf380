#include "sim/loopback_fleet.h"

namespace tavrik::sim {
namespace {
constexpr const char* kLoopback = "127.0.0.1";
}

std::unique_ptr<Simulator> startOnLoopback(Fleet fleet, LinkSettings& settings, int spreadMs,
                                           std::string* error) {
  SimulatorOptions options;
  options.address = kLoopback;
  options.port = 0;
  options.spreadMs = spreadMs;
  auto simulator = std::make_unique<Simulator>(std::move(fleet), options);
  if (!simulator->start(error)) return nullptr;
  settings.interfaces = {kLoopback};
  settings.broadcastAddress = kLoopback;
  settings.devicePort = simulator->port();
  return simulator;
}

std::unique_ptr<Simulator> startDemoFleet(LinkSettings& settings, std::string* error) {
  return startOnLoopback(Fleet::builtIn(), settings, SimulatorOptions{}.spreadMs, error);
}

}  // namespace tavrik::sim
