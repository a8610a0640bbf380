/*
 * Plans and performs putting one saved device's settings onto a target device through the target's
 * DeviceSettings model. plan() runs check(), reads the target, stages the file's blocks as
 * planned() adjusts them, and asks for a preview. From these it records the changing byte runs and
 * named values. Only a plan that gets through all of that sets planned_, and write() requires
 * planned_ before it calls apply(). The model is built in the constructor and holds the read and
 * staged state between plan() and write().
 */
#include "sitefile/site_restore.h"

#include <cstdio>

#include "core/catalogue.h"
#include "core/user_text.h"
#include "factory/device_settings_factory.h"
#include "sitefile/family_blocks.h"

namespace tavrik::site {

namespace {

// Secret values are masked in both columns of a diff row.
constexpr const char* kMasked = "********";

const UserTemplate kOtherFamily{TAVRIK_TEXT("ModelText",
                                            "the file's device %1 is a %2, this device a %3; settings go only to a "
                                            "device of the same family; nothing written")};
const UserTemplate kNoSettings{TAVRIK_TEXT("ModelText",
                                           "the file holds no settings for %1 (exported without --settings, or its "
                                           "reading failed); nothing written")};
const UserTemplate kReadFailed{TAVRIK_TEXT("ModelText", "reading the device failed (%1); nothing written"),
                               {Piece::Word}};
const UserTemplate kDoesNotFit{
    TAVRIK_TEXT("ModelText", "the file's %1 block does not fit this device; nothing written"), {Piece::Word}};
const UserTemplate kPageRefused{
    TAVRIK_TEXT("ModelText", "the file's %1 block is refused by its page (%2); nothing written"),
    {Piece::Word, Piece::Word}};

// When the model is unknown, only the code is shown, for example "0x00001A2B"; otherwise the model
// comes first with the code in parentheses.
std::string typeName(std::uint32_t typeCode) {
  char code[11];
  std::snprintf(code, sizeof code, "0x%08X", typeCode);
  const std::string model = modelName(typeCode);
  return model.empty() ? std::string(code) : model + " (" + code + ")";
}

// Compares up to the shorter length and merges adjacent differing offsets into inclusive runs. For
// example, 01 02 03 04 against 01 FF FF 04 gives the single run (1,2).
std::vector<std::pair<std::size_t, std::size_t>> differingRuns(const Bytes& a, const Bytes& b) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (!runs.empty() && runs.back().second + 1 == i) {
      runs.back().second = i;
    } else {
      runs.emplace_back(i, i);
    }
  }
  return runs;
}

// Pairs values by name and makes a row only where the value changed. For a secret, the device side
// shows the mask and the file side shows the mask with "(differs)", and deviceText is false.
std::vector<DiffRow> valueDiff(const std::vector<NamedValue>& before, const std::vector<DescribedValue>& after) {
  std::vector<DiffRow> rows;
  for (const NamedValue& b : before) {
    for (const auto& [a, description] : after) {
      if (a.name != b.name || a.value == b.value) continue;
      const bool secret = description.kind == ValueKind::Secret;
      rows.push_back({a.name, secret ? kMasked : b.value, secret ? std::string(kMasked) + " (differs)" : a.value,
                      !secret && isDeviceTextKind(description.kind)});
    }
  }
  return rows;
}

}  // namespace

SiteRestore::SiteRestore(const SiteDevice& saved, const SummaryInfo& target, Transport& transport, bool keepIdentity)
    : saved_(saved), target_(makeDeviceSettings(target, transport)), keepIdentity_(keepIdentity) {}

std::string SiteRestore::check() const {
  const std::uint32_t fileType = saved_.record.typeCode();
  const std::uint32_t deviceType = target_->device().typeCode();
  // One family: one dialog, the same blocks and pages.
  if (familyFor(fileType) != familyFor(deviceType)) {
    return kOtherFamily({saved_.record.macText(), typeName(fileType), typeName(deviceType)});
  }
  if (!saved_.settings || saved_.settings->blocks.empty())
    return kNoSettings({saved_.record.macText()});
  return "";
}

// The file's blocks as they will be staged: the target's identity kept for
// a clone, and the device's own secrets where the file left them out.
std::map<std::string, Bytes> SiteRestore::planned(const std::map<std::string, Bytes>& device, RestorePlan& plan) const {
  // The loop walks the device's blocks, not the file's. A file block the device lacks is ignored,
  // and a device block the file lacks is listed in notInFile and left as the device has it.
  std::map<std::string, Bytes> out;
  const std::uint32_t type = target_->device().typeCode();
  for (const auto& [name, current] : device) {
    if (name == "info") continue;  // read only
    const auto saved = saved_.settings->blocks.find(name);
    if (saved == saved_.settings->blocks.end()) {
      plan.notInFile.push_back(name);
      continue;
    }
    Bytes bytes = saved->second;
    // Identity ranges are copied from the device only for a clone kept by keepIdentity. Secret
    // ranges are copied whenever the file was saved without secrets.
    if (plan.clone && keepIdentity_) copyRanges(identityRanges(type, name), current, bytes);
    if (!saved_.settings->secrets) copyRanges(secretRanges(type, name), current, bytes);
    out[name] = bytes;
  }
  return out;
}

RestorePlan SiteRestore::plan() {
  RestorePlan plan;
  // Set before any refusal, so even a refused plan says whether it was a clone.
  plan.clone = saved_.record.key() != target_->device().key();
  plan.refusal = check();
  if (!plan.refusal.empty()) return plan;
  // The read must come before blocks() and values(), which return what was read, and before
  // staging.
  const OperationReport read = target_->read();
  if (read.failed()) {
    plan.readFailed = true;
    plan.refusal = kReadFailed({read.firstFailure()});
    return plan;
  }
  const std::vector<NamedValue> before = target_->values();
  const std::map<std::string, Bytes> device = target_->blocks();
  const std::map<std::string, Bytes> staged = planned(device, plan);
  for (const auto& [name, bytes] : staged) {
    // The first block the model will not stage ends the plan. planned_ stays false, so write()
    // refuses.
    if (!target_->stage(name, bytes)) {
      plan.refusal = kDoesNotFit({name});
      return plan;
    }
  }
  const ApplyPreview preview = target_->preview();
  if (!preview.refusal.empty()) {
    plan.refusal = kPageRefused({preview.refusedBlock, preview.refusal});
    return plan;
  }
  for (const auto& [name, bytes] : staged) {
    // Each block written in the preview replaces the default. A block that no page writes compares
    // as unchanged.
    Bytes sent = device.at(name);  // what the pages build when they change nothing
    for (const BlockWrite& w : preview.writes) {
      if (w.name == name) sent = w.bytes;
    }
    // blocks holds what the device will see change, device against sent. pageSet holds what the
    // pages changed from the file, file against sent.
    if (auto runs = differingRuns(device.at(name), sent); !runs.empty()) plan.blocks.push_back({name, runs});
    if (auto runs = differingRuns(bytes, sent); !runs.empty()) plan.pageSet.push_back({name, runs});
  }
  // describedValues() is read after staging, so it shows the values as the file sets them.
  plan.rows = valueDiff(before, target_->describedValues());
  planned_ = true;
  return plan;
}

OperationReport SiteRestore::write() {
  OperationReport report;
  if (!planned_) {
    // Without a successful plan, write() never calls apply(); the report marks the device as not
    // read instead.
    report.add(BlockId::Device, Outcome::NotRead);  // no plan, no write
    return report;
  }
  return target_->apply();
}

}  // namespace tavrik::site
