#pragma once
// What the driver's registry says about one COM number: its status and the
// values of its Parameters key.
#include <cstdint>

namespace tavrik::comports {

// Port status constants, as the COM mapping list stores them.
constexpr int PORT_MAPPED = 0;      // a Parameters key, not disabled
constexpr int PORT_NO_DRIVER = -1;  // the administration device is not open, or n outside 1..1024
constexpr int PORT_DISABLED = -2;   // "DISABLE" non-zero and the port's device node exists
constexpr int PORT_IN_USE = -3;     // no Parameters key; the system lists it under another device
constexpr int PORT_FREE = -4;       // anything else

constexpr int kFirstComNumber = 1;
constexpr int kLastComNumber = 1024;

// The values of a port's Parameters key; an absent value reads as 0.
struct PortValues {
  std::uint32_t ip = 0;  // first octet in the lowest-addressed byte
  std::uint32_t port = 0;
  std::uint32_t report = 0;
  std::uint32_t keepAlive = 0;
  std::uint32_t share = 0;
};

}  // namespace tavrik::comports
