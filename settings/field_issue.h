#pragma once
// A field that failed its page's validation, named so that the window and
// the CLI say the same thing about it.
#include <string>

namespace tavrik {

enum class PortField { Net, Universe, FrameRate };

// The first field that failed validation.
struct FieldIssue {
  int port = 0;  // position on the page (0-based)
  PortField field = PortField::Universe;
  std::string warning;  // the framework's standard text: "Please enter an integer between 0 and 40."
  std::string label;    // the field as the page names it: "DMX 1 Frame Rate", "Net"
  std::string problem;  // what is wrong with what it holds: "250 is not between 0 and 40"
};

}  // namespace tavrik
