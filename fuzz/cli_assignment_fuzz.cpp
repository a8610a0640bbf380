// `set` lines as a careless user (or a pasted `show` line) might give them:
// the command-line parser, then each NAME=VALUE through the value's
// unquoting, the page rules and the writes, against a node that reads well.
#include <sstream>
#include <string>

#include "cli/cli_args.h"
#include "cli/settings_commands.h"
#include "fuzz/fuzz_support.h"

namespace tavrik::fuzz {

namespace {

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

// One assignment per line.
std::vector<Bytes> seeds() {
  return {text("basic.device_name=Stage Left"),
          text("basic.device_name=\"X\\nbasic.ip_type=Custom IP\\x1B\""),
          text("basic.ip_type=Custom IP\nbasic.nodeA.ip=192.168.1.20\nbasic.nodeA.mask=255.255.255.0"),
          text("nodeA.port1.universe=33\nnodeA.port2.frame_rate=25\nnodeA.port4.merge=LTP"),
          text("nodeA.port3.mode=Input\nnodeA.port3.unicast=on\nnodeA.port3.unicast_ip=10.0.0.7"),
          text("basic.device_name=B\xc3\xbchne \xc2\xa9")};
}

}  // namespace tavrik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrik;
  std::vector<std::string> args = {"set", "--key", SummaryInfo::fromBytes(std::span(fuzz::kRecordReply).subspan(8)).keyHex()};
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);) args.push_back(line);
  cli::CliArgs parsed;
  if (!cli::parseCliArgs(args, &parsed).empty() || parsed.help) return 0;
  fuzz::ScriptedNode node = fuzz::goldenNode();
  std::ostringstream out, err;
  // The lines are what is fuzzed; a --values file among them would read the disk.
  const cli::SettingsCommand command{
      .command = "set", .json = false, .showSecrets = false, .assignments = parsed.assignments, .valuesFile = {}};
  cli::runSettingsCommand(command, fuzz::pavo8Table().at(0), node, cli::CommandIo{out, err});
  return 0;
}
