#include "settings/device_settings.h"

namespace tavrik {

std::optional<ValueDescription> DeviceSettings::description(std::string_view name) const {
  for (ValueDescription& d : describe()) {
    if (d.name == name) return std::move(d);
  }
  for (const NamedValue& v : information()) {
    if (v.name != name) continue;
    ValueDescription info;  // the default kind: Information
    info.name = v.name;
    return info;
  }
  return std::nullopt;
}

std::vector<DescribedValue> DeviceSettings::describedValues() const {
  const std::vector<NamedValue> values = this->values();
  const std::vector<ValueDescription> descriptions = describe();
  std::vector<DescribedValue> out;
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

bool DeviceSettings::stage(const std::string& name, const BlockBytes& saved) {
  const auto read = blocks();
  const auto copy = read.find(name);
  if (name == "info" || copy == read.end() || copy->second.size() != saved.size()) return false;
  if (!stageBlock(name, saved)) return false;
  staged_[name] = saved;
  return true;
}

ApplyPreview DeviceSettings::preview() const {
  ApplyPreview preview;
  for (const auto& [name, read] : blocks()) {
    if (name == "info") continue;  // read only
    const auto staged = staged_.find(name);
    const auto built = build(name, staged == staged_.end() ? read : staged->second, &preview.refusal);
    if (!built) return {{}, preview.refusal, name};
    if (*built != read) preview.writes.push_back({name, *built, changedSpans(read, *built)});
  }
  return preview;
}

ConfirmResult DeviceSettings::confirm() {
  ConfirmResult result{apply(), false};
  result.close = !result.report.writeFailed();
  return result;
}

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
