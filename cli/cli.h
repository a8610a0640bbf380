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

// Runs one command line (args without the program name): results go to
// out, messages to err. Returns the exit status.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tavrik::cli
