/*
 * Starts a simulator of the built-in fleet on loopback and, only once it runs, points the link
 * settings at it, so a failed start leaves the settings untouched.
 */
#include "sim/demo_fleet.h"

namespace tavrik::sim {
namespace {
constexpr const char* kLoopback = "127.0.0.1";
}

std::unique_ptr<Simulator> startDemoFleet(LinkSettings& settings, std::string* error) {
  SimulatorOptions options;
  options.address = kLoopback;
  options.port = 0;
  auto fleet = std::make_unique<Simulator>(Fleet::builtIn(), options);
  if (!fleet->start(error)) return nullptr;
  settings.interfaces = {kLoopback};
  settings.broadcastAddress = kLoopback;
  settings.devicePort = fleet->port();
  return fleet;
}

}  // namespace tavrik::sim
