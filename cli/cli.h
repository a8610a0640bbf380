#pragma once
// tavrik-cli as a function, so that tests drive it with argument lists and
// string streams. Never throws.
#include <ostream>
#include <string>
#include <vector>

namespace tavrik::cli {

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitNoAnswer = 1;  // a device did not answer, or a read or write failed
constexpr int kExitUsage = 2;     // a bad command line or a refused value
// import, as diff: 0 the rig matches the file, 1 it differs, 2 trouble
// (a bad file, no search possible).
constexpr int kExitDiffers = 1;
constexpr int kExitTrouble = 2;

// Runs one command line (args without the program name): results go to
// out, messages to err. Returns the exit status.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tavrik::cli
