#pragma once
// Fleet files: JSON a technician can edit by hand (format in
// docs/simulator.md). Nothing here throws; errors come back as text.
#include <cstddef>
#include <string>

#include "sim/fleet.h"

namespace tavrik::sim {

// Parses fleet JSON into *out. Returns "" on success, else a message that
// names the device and the field at fault; *out is untouched on error.
std::string parseFleet(const std::string& json, Fleet* out);

// A fleet file larger than this is refused unread: a hand-written fleet is
// far smaller, and an endless source (/dev/zero) must not fill memory.
constexpr std::size_t kMaxFleetFileBytes = std::size_t{16} << 20;

// Reads and parses a fleet file; "" on success, else a message.
std::string loadFleetFile(const std::string& path, Fleet* out);

}  // namespace tavrik::sim
