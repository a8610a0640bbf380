#include "settings/device_settings.h"

namespace tavrik {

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
