#pragma once
// The refusal of a device another job holds, in the words the window and
// the CLI use.
#include <string>

namespace tavrik {

// "<label> is busy: reading its settings.", doing being a marked text.
std::string busyText(const std::string& label, const std::string& doing);

}  // namespace tavrik
