/*
 * Builds the warning shown when several output ports share one Port-Address. Outputs are grouped
 * by address in order of first appearance, each group of two or more becomes one line, and the
 * lines are joined with "; ". An empty result means no address is shared.
 */
#include "nodes/shared_universe.h"

#include "core/universe_text.h"
#include "core/user_text.h"

namespace tavrik {
namespace {

// The ports are data: generic joins ("%1 and %2") would let the window cut
// other texts in the wrong places.
const UserTemplate kBoth{TAVRIK_TEXT("ModelText", "%1 and %2 both output universe %3"),
                        {Piece::Item, Piece::Item, Piece::Item}};
const UserTemplate kAll{TAVRIK_TEXT("ModelText", "%1 and %2 all output universe %3"),
                       {Piece::Item, Piece::Item, Piece::Item}};
const UserTemplate kNext{TAVRIK_TEXT("ModelText", "%1; %2"), {Piece::Word, Piece::Word}};

// "DMX 1, DMX 2" of "DMX 1, DMX 2 and DMX 3".
std::string allButLast(const std::vector<std::string>& ports) {
  // ports must not be empty; with two ports only the first is returned.
  std::string text = ports.front();
  for (std::size_t i = 1; i + 1 < ports.size(); ++i) text += ", " + ports[i];
  return text;
}

}  // namespace

std::string sharedUniverseWarning(const std::vector<OutputUniverse>& outputs) {
  std::vector<bool> counted(outputs.size(), false);
  std::string warning;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    // A port already placed in an earlier group is skipped, so each shared address is reported
    // once.
    if (counted[i]) continue;
    std::vector<std::string> ports{outputs[i].port};
    for (std::size_t j = i + 1; j < outputs.size(); ++j) {
      if (outputs[j].portAddress != outputs[i].portAddress) continue;
      counted[j] = true;
      ports.push_back(outputs[j].port);
    }
    if (ports.size() < 2) continue;
    // Two ports take the "both" sentence; three or more take "all", with the earlier ports joined
    // by commas.
    const UserTemplate& shared = ports.size() == 2 ? kBoth : kAll;
    const std::string line = shared({allButLast(ports), ports.back(), universeNumberText(outputs[i].portAddress)});
    warning = warning.empty() ? line : kNext({warning, line});
  }
  return warning;
}

}  // namespace tavrik
