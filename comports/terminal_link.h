#pragma once
// The stable name of a bridge's pseudo-terminal: a symbolic link, so that a
// program can be set up once with a path that outlives /dev/pts numbers.
#include <string>

namespace tavrik::comports {

// Points link at target. An existing path is replaced (atomically) only
// when it is a link an earlier bridge left to a pseudo-terminal that is
// gone; anything else there (a file, a folder, a link of the user's or one
// to a terminal in use) is refused by name. False with a reason in *error.
bool placeTerminalLink(const std::string& link, const std::string& target, std::string* error);

// Removes link if it still leads to target (another bridge may have taken it over).
void removeTerminalLink(const std::string& link, const std::string& target);

}  // namespace tavrik::comports
