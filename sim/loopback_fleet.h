#pragma once
// A simulated fleet answering on loopback inside the program, with the
// workbench pointed at it, so that a demonstration or a test reaches no
// network.
#include <memory>
#include <string>

#include "core/link_settings.h"
#include "sim/fleet.h"
#include "sim/simulator.h"

namespace tavrik::sim {

// Starts fleet on 127.0.0.1 (a system-chosen port), answering searches
// within spreadMs, and points settings at it: interface and broadcast
// address 127.0.0.1, device port the fleet's. nullptr, with a reason in
// *error, when it cannot start.
std::unique_ptr<Simulator> startOnLoopback(Fleet fleet, LinkSettings& settings, int spreadMs,
                                           std::string* error);

// The built-in fleet started that way with the devices' usual reply spread,
// keeping no request log.
std::unique_ptr<Simulator> startDemoFleet(LinkSettings& settings, std::string* error);

}  // namespace tavrik::sim
