#pragma once
// address and apply: plan many devices at once, print the plan, and
// write it with --yes (docs/cli.md, "Addressing a rig").
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "cli/device_lookup.h"
#include "cli/plan_args.h"
#include "core/transport.h"

namespace tavrik::cli {

struct PlanCommandIo {
  std::ostream& out;
  std::ostream& err;
};

// The search the command runs once its own input is checked; nullopt
// (with the message said) when it could not run.
using PlanSearch = std::function<std::optional<SearchResult>()>;

// 0 when planned (and with --yes written) without a failure; 2 with
// nothing written for bad input or a plan with conflicts (unless
// --allow-conflicts); 1 when the search failed or a device's write failed
// (the others written, each outcome printed).
int runPlanCommand(const std::string& command, const PlanArgs& args, bool json, const PlanSearch& search,
                   Transport& transport, const PlanCommandIo& io);

}  // namespace tavrik::cli
