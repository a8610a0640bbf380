#pragma once
// A DMX universe said one way everywhere: counted from 1 as the device list
// shows it, and as the Net-Sub-Universe triple of its Art-Net Port-Address
// (counted from 0), which the port pages edit.
#include <cstdint>
#include <string>

namespace tavrik {

// A Port-Address's Net, Sub-Net and Universe (each counted from 0).
struct UniverseTriple {
  unsigned net, subNet, universe;
};
UniverseTriple tripleOf(std::uint32_t portAddress);

// "50 ( 00-3-1 )" for Port-Address 49 (Net 0, Sub-Net 3, Universe 1).
std::string universeNumberText(std::uint32_t portAddress);

// The tooltip that explains both numbers: "Universe 50 (counted from 1, as
// the device list shows it) is Art-Net Port-Address 49 (counted from 0):
// Net 0, Sub-Net 3, Universe 1, written 00-3-1."
std::string universeTooltip(std::uint32_t portAddress);

}  // namespace tavrik
