#pragma once
// The built-in fleet for `--demo`: simulated devices answering on loopback
// inside the program, so a demonstration reaches no network.
#include <memory>
#include <string>

#include "core/link_settings.h"
#include "sim/simulator.h"

namespace tavrik::cli {

// Starts the built-in fleet on 127.0.0.1 (system-chosen port, default reply
// spread) and points link at it: interface and broadcast address 127.0.0.1,
// device port the fleet's. nullptr, with a reason in *error, on failure.
std::unique_ptr<sim::Simulator> startDemoFleet(LinkSettings& link, std::string* error);

}  // namespace tavrik::cli
