#pragma once
// Fleet files: JSON a technician can edit by hand (format in
// docs/simulator.md). Nothing here throws; errors come back as text.
#include <string>

#include "sim/fleet.h"

namespace tavrik::sim {

// Parses fleet JSON into *out. Returns "" on success, else a message that
// names the device and the field at fault; *out is untouched on error.
std::string parseFleet(const std::string& json, Fleet* out);

// Reads and parses a fleet file; "" on success, else a message.
std::string loadFleetFile(const std::string& path, Fleet* out);

}  // namespace tavrik::sim
