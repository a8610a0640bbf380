// Command lines that are refused before any traffic: status 2, a message
// naming the fault, and the usage text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace tavrik::cli::test {
namespace {

using ::testing::HasSubstr;

// One refused command line: the arguments given to the program, and the message it must print
// after the "tavrik-cli: " prefix.
struct UsageCase {
  std::vector<std::string> args;
  std::string message;
};

// A key of the accepted form, 24 hex digits, so that each case using it is refused for a reason
// other than the key.
const std::string kKey = "080000905a04025456000004";

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

// The message must end a line and carry the program's prefix, and stdout must stay empty. A
// refusal writes only to stderr: the fault, then the usage text.
TEST_P(UsageErrors, AreRefusedWithStatusTwoAndUsage) {
  const UsageCase& c = GetParam();
  const CliRun r = runWith(c.args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, HasSubstr("tavrik-cli: " + c.message + "\n"));
  EXPECT_THAT(r.err, HasSubstr("usage: tavrik-cli"));
}

// The port ranges differ: --device-port needs 1 to 65535, while --search-port also takes 0. A
// value too large for any integer, such as 99999999999999, is echoed as typed in the message
// rather than as a wrapped number. Each --key case with a good key fails on the command's own
// rules instead.
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrors,
    ::testing::Values(
        UsageCase{{}, "no command given"},
        UsageCase{{"probe"}, "unknown command probe"},
        UsageCase{{"--verbose", "search"}, "unknown option --verbose"},
        UsageCase{{"search", "extra"}, "unexpected argument extra"},
        UsageCase{{"search", "--interface"}, "option --interface needs a value"},
        UsageCase{{"--interface", "300.1.1.1", "search"}, "--interface: not an IPv4 address: 300.1.1.1"},
        UsageCase{{"--broadcast", "host", "search"}, "--broadcast: not an IPv4 address: host"},
        UsageCase{{"--device-port", "70000", "search"}, "--device-port: expected 1 to 65535, got 70000"},
        UsageCase{{"--device-port", "0", "search"}, "--device-port: expected 1 to 65535, got 0"},
        UsageCase{{"--search-port", "-1", "search"}, "--search-port: expected 0 to 65535, got -1"},
        UsageCase{{"--search-port", "99999999999999", "search"},
                  "--search-port: expected 0 to 65535, got 99999999999999"},
        UsageCase{{"search", "--seconds", "0"}, "--seconds: expected 1 to 3600, got 0"},
        UsageCase{{"search", "--seconds", "five"}, "--seconds: expected 1 to 3600, got five"},
        UsageCase{{"search", "--key", kKey}, "search takes no --key or --mac"},
        UsageCase{{"query"}, "query needs --key HEX or --mac MAC"},
        UsageCase{{"query", "--key", "0800"}, "--key: expected 24 hex digits, got 0800"},
        UsageCase{{"query", "--key", "080000905a0402545600000g"},
                  "--key: expected 24 hex digits, got 080000905a0402545600000g"},
        UsageCase{{"query", "--mac", "02:54:56:00:00"},
                  "--mac: expected six hex pairs such as AA:BB:CC:DD:EE:FF, got 02:54:56:00:00"},
        UsageCase{{"query", "--mac", "02:54-56:00:00:04"},
                  "--mac: expected six hex pairs such as AA:BB:CC:DD:EE:FF, got 02:54-56:00:00:04"},
        UsageCase{{"query", "--mac", "02:54:56:00:00:0G"},
                  "--mac: expected six hex pairs such as AA:BB:CC:DD:EE:FF, got 02:54:56:00:00:0G"},
        UsageCase{{"query", "--key", kKey, "--mac", "02:54:56:00:00:04"}, "give either --key or --mac, not both"},
        UsageCase{{"query", "--key", kKey, "--seconds", "2"},
                  "--seconds only applies to a search (or a --mac lookup)"},
        UsageCase{{"set", "--key", kKey}, "set needs at least one NAME=VALUE or --values FILE"},
        UsageCase{{"set", "--key", kKey, "=5"}, "unexpected argument =5"},
        UsageCase{{"default", "--key", kKey, "--json"}, "default takes no --json"},
        // Leading zeros: refused alike by every address the line carries.
        UsageCase{{"--interface", "127.000.000.002", "search"}, "--interface: not an IPv4 address: 127.000.000.002"},
        UsageCase{{"--broadcast", "127.0.0.01", "search"}, "--broadcast: not an IPv4 address: 127.0.0.01"}));

// Unlike a refusal, help exits with status 0 and prints the usage text to stdout, leaving stderr
// empty.
TEST(CliHelp, PrintsUsageAndSucceeds) {
  const CliRun r = runWith({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, HasSubstr("usage: tavrik-cli"));
  EXPECT_EQ(r.err, "");
}

// --help wins wherever it stands, whatever else is wrong on the line.
TEST(CliHelp, WinsAnywhereOverOtherErrors) {
  // Without the help flag, each line would be refused: an unknown option, a bad address, a short
  // key, a set with no values, and an unknown command. Both -h and --help are tried.
  const std::vector<std::vector<std::string>> lines = {
      {"--verbose", "--help"},
      {"--interface", "300.1.1.1", "search", "-h"},
      {"query", "--key", "0800", "--help"},
      {"set", "--key", kKey, "--help"},
      {"probe", "--help"},
  };
  for (const auto& line : lines) {
    const CliRun r = runWith(line);
    // The line's first word names the failing line in the report.
    EXPECT_EQ(r.status, 0) << line.front();
    EXPECT_THAT(r.out, HasSubstr("usage: tavrik-cli"));
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace
}  // namespace tavrik::cli::test
