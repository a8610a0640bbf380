#pragma once
// The stable name of a bridge's pseudo-terminal: a symbolic link, so that a
// program can be set up once with a path that outlives /dev/pts numbers.
#include <string>

namespace tavrik::comports {

// Points link at target, replacing an earlier link atomically. Refuses to
// replace anything that is not a symbolic link (a file the user keeps).
// False with a reason in *error.
bool placeTerminalLink(const std::string& link, const std::string& target, std::string* error);

// Removes link if it still leads to target (another bridge may have taken it over).
void removeTerminalLink(const std::string& link, const std::string& target);

}  // namespace tavrik::comports
