#include "nodes/shared_universe.h"

#include "core/universe_text.h"

namespace tavrik {
namespace {

std::string portList(const std::vector<std::string>& ports) {
  std::string text;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    if (i > 0) text += i + 1 == ports.size() ? " and " : ", ";
    text += ports[i];
  }
  return text;
}

}  // namespace

std::string sharedUniverseWarning(const std::vector<OutputUniverse>& outputs) {
  std::vector<bool> counted(outputs.size(), false);
  std::string warning;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (counted[i]) continue;
    std::vector<std::string> ports{outputs[i].port};
    for (std::size_t j = i + 1; j < outputs.size(); ++j) {
      if (outputs[j].portAddress != outputs[i].portAddress) continue;
      counted[j] = true;
      ports.push_back(outputs[j].port);
    }
    if (ports.size() < 2) continue;
    if (!warning.empty()) warning += "; ";
    warning += portList(ports) + (ports.size() == 2 ? " both" : " all") + " output universe " +
               universeNumberText(outputs[i].portAddress);
  }
  return warning;
}

}  // namespace tavrik
