/*
 * The family-independent half of DeviceSettings, built on the virtuals each family supplies and on
 * the bindings it binds. Names are looked up in describe() first, then among the information
 * texts. preview builds every read, writable block from the pages, compares it with the last-read
 * copy and reports the differences as spans. A page refusal cancels the whole preview. confirm
 * wraps apply and lets a dialog close unless some write failed.
 */
#include "settings/device_settings.h"

namespace tavrik {

std::optional<ValueDescription> DeviceSettings::description(std::string_view name) const {
  // A name found in describe() wins over an information text of the same name.
  for (ValueDescription& d : describe()) {
    if (d.name == name) return std::move(d);
  }
  for (const NamedValue& v : information()) {
    if (v.name != name) continue;
    ValueDescription info;  // the default kind: Information
    // Information texts get a bare description that has only the name and the default kind.
    info.name = v.name;
    return info;
  }
  return std::nullopt;
}

std::vector<DescribedValue> DeviceSettings::describedValues() const {
  const std::vector<NamedValue> values = this->values();
  const std::vector<ValueDescription> descriptions = describe();
  std::vector<DescribedValue> out;
  // Values and descriptions are paired by position, stopping at the shorter of the two lists.
  for (std::size_t i = 0; i < values.size() && i < descriptions.size(); ++i) out.push_back({values[i], descriptions[i]});
  return out;
}

bool DeviceSettings::isSecret(std::string_view name) const {
  const auto d = description(name);
  return d && d->kind == ValueKind::Secret;
}

bool DeviceSettings::isDeviceText(std::string_view name) const {
  const auto d = description(name);
  return d && isDeviceTextKind(d->kind);
}

std::map<std::string, BlockBytes> DeviceSettings::blocks() const {
  std::map<std::string, BlockBytes> out;
  for (const BlockBinding& b : bindings_) {
    if (auto copy = b.lastRead()) out[b.name()] = std::move(*copy);
  }
  return out;
}

bool DeviceSettings::stage(const std::string& name, const BlockBytes& saved) {
  for (BlockBinding& b : bindings_) {
    if (b.name() == name) return b.stage(saved);
  }
  return false;
}

ApplyPreview DeviceSettings::preview() const {
  ApplyPreview preview;
  for (const BlockBinding& b : bindings_) {
    const auto read = b.lastRead();
    if (b.readOnly() || !read) continue;
    BuiltBlock built = b.build();
    // A refusal returns no writes at all, even for blocks that were already built, and names the
    // block whose page refused.
    if (!built.bytes) return {{}, std::move(built.refusal), b.name()};
    if (*built.bytes != *read) preview.writes.push_back({b.name(), *built.bytes, changedSpans(*read, *built.bytes)});
  }
  return preview;
}

ConfirmResult DeviceSettings::confirm(StepGate& gate) {
  ConfirmResult result{apply(gate), false};
  result.close = !result.report.writeFailed();
  return result;
}

// Neighbouring changed bytes merge into one span: before 01 02 03 04 and after 01 FF FE 04 give
// the single span {1, 2}.
std::vector<ByteSpan> changedSpans(const BlockBytes& before, const BlockBytes& after) {
  std::vector<ByteSpan> spans;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    if (!spans.empty() && spans.back().offset + spans.back().size == i)
      ++spans.back().size;
    else
      spans.push_back({i, 1});
  }
  return spans;
}

}  // namespace tavrik
