#pragma once
// The built-in demonstration fleet: simulated devices answering on
// loopback inside the program, so that a demonstration reaches no network.
#include <memory>
#include <string>

#include "core/link_settings.h"
#include "sim/simulator.h"

namespace tavrik::sim {

// Starts the built-in fleet on 127.0.0.1 (a system-chosen port) and points
// settings at it: interface and broadcast address 127.0.0.1, device port
// the fleet's. nullptr, with a reason in *error, when it cannot start.
std::unique_ptr<Simulator> startDemoFleet(LinkSettings& settings, std::string* error);

}  // namespace tavrik::sim
