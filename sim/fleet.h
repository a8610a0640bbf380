#pragma once
// The devices a simulator plays: the built-in demonstration fleet, a
// generated fleet of any size, or one read from a fleet file (fleet_file.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/sim_device.h"

namespace tavrik::sim {

// The unknown type code of the built-in fleet: it opens the serial device
// server dialog and shows no model name.
constexpr std::uint32_t kUnknownTypeCode = 0x12345678;

// The most devices one simulator plays, whether generated or from a file.
constexpr std::size_t kMaxFleetDevices = 65000;

struct Fleet {
  std::vector<SimDevice> devices;

  // One device of every type code in the catalogue plus one of
  // kUnknownTypeCode, each with its own MAC (02:54:56:00:00:nn), address
  // (10.7.0.nn), name, description and universe bytes.
  static Fleet builtIn();

  // n eight-port nodes (for load tests) with distinct MACs 02:54:57:xx:xx:xx
  // and addresses 10.8.x.y; n above kMaxFleetDevices is cut to it.
  static Fleet generated(std::size_t n);

  // One device of typeCode at mac and ip (key bytes zero), named name.
  static Fleet single(std::uint32_t typeCode, const std::array<std::uint8_t, 6>& mac,
                      const std::array<std::uint8_t, 4>& ip, std::string name = {});
};

}  // namespace tavrik::sim
