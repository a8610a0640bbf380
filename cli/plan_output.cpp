/*
 * Renders an address plan and its write results as indented text blocks or as one JSON document.
 * Settings that are device texts go through the device-text codec, chosen per change by its
 * deviceText flag, and free-form messages go through safeMessage. When printPlanJson is given
 * write results, it attaches outcomes to devices by index.
 */
#include "cli/plan_output.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "settings/device_text.h"
#include "sitefile/plan_conflicts.h"

namespace tavrik::cli {

namespace {

std::string shown(const site::PlannedChange& c, const std::string& value) {
  return c.deviceText ? quotedDeviceText(value) : value;
}

std::string jsonValue(const site::PlannedChange& c, const std::string& value) {
  return c.deviceText ? jsonDeviceText(value) : value;
}

}  // namespace

// Only bytes below 0x20 and 0x7F are escaped; bytes from 0x80 up pass unchanged. For example, ESC
// (27) becomes "\x1B": four characters plus the terminator fill the 5-byte buffer.
std::string safeMessage(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out;
}

void printPlan(std::ostream& out, const site::AddressPlan& plan) {
  // Each device line shows position, label, IP and quoted name. "no change" appears only when
  // there are neither changes nor conflicts, and skipped settings are listed after either.
  for (const site::PlannedDevice& d : plan.devices) {
    out << d.position << ' ' << site::deviceLabel(d.record) << ' ' << d.record.ipText() << ' '
        << quotedDeviceText(d.record.name()) << '\n';
    for (const site::PlannedChange& c : d.changes)
      out << "    " << c.setting << ": " << shown(c, c.now) << " -> " << shown(c, c.planned) << '\n';
    if (d.changes.empty() && d.conflicts.empty()) out << "    no change\n";
    for (const site::PlanConflict& c : d.conflicts)
      out << "    CONFLICT (" << site::conflictKindText(c.kind) << "): " << safeMessage(c.text) << '\n';
    for (const std::string& s : d.skipped) out << "    skipped: " << s << '\n';
  }
  out << plan.devices.size() << " device(s), " << plan.changingDevices() << " to change, " << plan.conflictCount()
      << " conflict(s)\n";
}

void printPlanWrite(std::ostream& out, const site::PlanWriteResult& result) {
  for (const site::DeviceWrite& w : result.devices)
    out << site::deviceLabel(w.record) << ": " << site::writeStateText(w.state) << " (" << safeMessage(w.text)
        << ")\n";
}

void printPlanJson(std::ostream& out, const site::AddressPlan& plan, const site::PlanWriteResult* written) {
  nlohmann::ordered_json devices = nlohmann::ordered_json::array();
  // Devices are walked by index so that the outcome of write result i goes to plan device i. A
  // device beyond the result list gets no "outcome" key.
  for (std::size_t i = 0; i < plan.devices.size(); ++i) {
    const site::PlannedDevice& d = plan.devices[i];
    nlohmann::ordered_json changes = nlohmann::ordered_json::array();
    for (const site::PlannedChange& c : d.changes)
      changes.push_back({{"setting", c.setting}, {"now", jsonValue(c, c.now)}, {"planned", jsonValue(c, c.planned)}});
    nlohmann::ordered_json conflicts = nlohmann::ordered_json::array();
    for (const site::PlanConflict& c : d.conflicts)
      conflicts.push_back({{"kind", site::conflictKindText(c.kind)}, {"text", c.text}});
    nlohmann::ordered_json device = {{"position", d.position},       {"mac", d.record.macText()},
                                     {"key", d.record.keyHex()},     {"ip", d.record.ipText()},
                                     {"name", jsonDeviceText(d.record.name())}, {"changes", changes},
                                     {"conflicts", conflicts},       {"skipped", d.skipped}};
    if (written && i < written->devices.size()) {
      const site::DeviceWrite& w = written->devices[i];
      device["outcome"] = {{"state", site::writeStateText(w.state)}, {"text", w.text}};
    }
    devices.push_back(device);
  }
  nlohmann::ordered_json document = {{"devices", devices}, {"conflicts", plan.conflictCount()}};
  // "failures" appears only when results were given, that is, after a write.
  if (written) document["failures"] = written->failures();
  // A refusal may quote a device's 8-bit text beside the model's UTF-8
  // words: a byte that is no UTF-8 shows as U+FFFD instead of stopping the output.
  out << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace tavrik::cli
