#pragma once
// A plan and its writing as the CLI prints them: a block per device (its
// changes now -> planned, its conflicts, what was skipped), or one JSON
// object. Device texts go through the device-text codec.
#include <ostream>

#include "sitefile/address_plan.h"
#include "sitefile/plan_writer.h"

namespace tavrik::cli {

void printPlan(std::ostream& out, const site::AddressPlan& plan);

// The outcome of each device, one line each.
void printPlanWrite(std::ostream& out, const site::PlanWriteResult& result);

// {"devices": [...], "conflicts": N}, each device with its outcome when
// `written` is given.
void printPlanJson(std::ostream& out, const site::AddressPlan& plan, const site::PlanWriteResult* written);

// A message that may hold device bytes, with control characters shown as \xNN.
std::string safeMessage(const std::string& text);

}  // namespace tavrik::cli
