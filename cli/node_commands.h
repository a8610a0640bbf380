#pragma once
// show, set and default for the DMX node families, through the same option
// dialog model the window uses: read on opening, page values by name, and
// ApplyChanges writing only the blocks that changed.
#include <ostream>
#include <string>
#include <vector>

#include "core/summary_info.h"
#include "core/transport.h"

namespace tavrik::cli {

struct NodeCommandIo {
  std::ostream& out;
  std::ostream& err;
};

// Reads every block the device's family reads and prints the Basic
// Information and every named page value ("NAME=VALUE", or JSON).
// Returns the exit status: 1 when a read failed, 2 for a device that is
// not a DMX node.
int showNode(const SummaryInfo& device, Transport& transport, bool json, const NodeCommandIo& io);

// Checks every name before anything is sent, reads the blocks, sets the
// NAME=VALUE assignments in order and writes the changed blocks, printing
// each block's outcome. 2 for a refused assignment (nothing written), 1 when
// a read or a write failed.
int setNode(const SummaryInfo& device, Transport& transport, const std::vector<std::string>& assignments,
            const NodeCommandIo& io);

// Sends one OP_RESTORE_DEFAULTS; 1 when the device did not take it.
int restoreNodeDefaults(const SummaryInfo& device, Transport& transport, const NodeCommandIo& io);

}  // namespace tavrik::cli
