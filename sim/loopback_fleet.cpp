#include "sim/loopback_fleet.h"

namespace tavrik::sim {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Room for the answers of many searches of the built-in fleet at once; the
// default, sized for the largest generated fleet, would only set address
// space aside.
constexpr std::size_t kDemoReplyQueueSize = 1024;

std::unique_ptr<Simulator> startWith(Fleet fleet, SimulatorOptions options, LinkSettings& settings,
                                     std::string* error) {
  options.address = kLoopback;
  options.port = 0;
  auto simulator = std::make_unique<Simulator>(std::move(fleet), options);
  if (!simulator->start(error)) return nullptr;
  settings.interfaces = {kLoopback};
  settings.broadcastAddress = kLoopback;
  settings.devicePort = simulator->port();
  return simulator;
}

}  // namespace

std::unique_ptr<Simulator> startOnLoopback(Fleet fleet, LinkSettings& settings, int spreadMs,
                                           std::string* error) {
  SimulatorOptions options;
  options.spreadMs = spreadMs;
  return startWith(std::move(fleet), options, settings, error);
}

// A demonstration keeps no request log: only tests read one.
std::unique_ptr<Simulator> startDemoFleet(LinkSettings& settings, std::string* error) {
  SimulatorOptions options;
  options.requestLogSize = 0;
  options.replyQueueSize = kDemoReplyQueueSize;
  return startWith(Fleet::builtIn(), options, settings, error);
}

}  // namespace tavrik::sim
