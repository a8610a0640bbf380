#pragma once
// Two outputs of one device that carry the same universe send the same DMX
// twice, which is seldom meant: the port pages warn before Apply.
#include <cstdint>
#include <string>
#include <vector>

namespace tavrik {

struct OutputUniverse {
  std::string port;           // "DMX 5", as the page titles it
  std::uint32_t portAddress;  // the Art-Net Port-Address it outputs, counted from 0
};

// "DMX 1 and DMX 5 both output universe 50 ( 00-3-1 )" for each universe
// that more than one output carries ("DMX 1, DMX 2 and DMX 5 all output
// ..."), joined by "; " in order of their first output; "" when none does.
std::string sharedUniverseWarning(const std::vector<OutputUniverse>& outputs);

}  // namespace tavrik
