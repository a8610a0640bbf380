#pragma once
// A simulated fleet on loopback and a way to run tavrik-cli against it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "sim/fleet.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"

namespace tavrik::cli::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CliRun runWith(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  CliRun run;
  run.status = runCli(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override { startWith(sim::Fleet::builtIn()); }

  void startWith(sim::Fleet fleet) {
    std::string error;
    sim_ = sim::startOnLoopback(std::move(fleet), link_, 0, &error);
    ASSERT_TRUE(sim_) << error;
  }

  // Runs the CLI pointed at the simulator only, with an ephemeral search port.
  CliRun run(std::vector<std::string> command) {
    std::vector<std::string> args = {"--interface",   link_.interfaces.front(), "--broadcast",   link_.broadcastAddress,
                                     "--device-port", std::to_string(link_.devicePort), "--search-port", "0"};
    args.insert(args.end(), command.begin(), command.end());
    return runWith(args);
  }

  // Index of the fleet's device with this type code.
  std::size_t deviceOfType(std::uint32_t typeCode) const {
    for (std::size_t i = 0; i < sim_->deviceCount(); ++i) {
      if (sim_->record(i).typeCode() == typeCode) return i;
    }
    ADD_FAILURE() << "no device of type " << typeCode;
    return 0;
  }

  LinkSettings link_;
  std::unique_ptr<sim::Simulator> sim_;
};

}  // namespace tavrik::cli::test
