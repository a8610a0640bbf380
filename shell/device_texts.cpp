#include "shell/device_texts.h"

#include <cstdio>

#include "core/catalogue.h"
#include "core/device_conflicts.h"
#include "core/universe_text.h"

namespace tavrik {

std::string deviceCellText(const SummaryInfo& info, int rowNumber, int column) {
  switch (column) {
    case kNumberColumn: return std::to_string(rowNumber);
    case kTypeColumn: return modelName(info.typeCode());
    case kMacColumn: return info.macText();
    case kIpColumn: return info.ipText();
    case kNameColumn: return info.name();
    case kUniverseColumn: return info.universeText();
    case kUniCountColumn: return info.uniCountText();
    case kDescriptionColumn: return info.description();
    default: return {};
  }
}

std::array<std::string, kDeviceColumnCount> deviceRowTexts(const SummaryInfo& info, int rowNumber) {
  std::array<std::string, kDeviceColumnCount> texts;
  for (std::size_t c = 0; c < kDeviceColumnCount; ++c) texts[c] = deviceCellText(info, rowNumber, static_cast<int>(c));
  return texts;
}

std::string lastSeenText(std::int64_t ageMs) {
  constexpr std::int64_t kNowMs = 5000;
  const std::int64_t seconds = ageMs / 1000;
  if (ageMs < kNowMs) return "now";
  if (seconds < 60) return std::to_string(seconds) + " s";
  if (seconds < 3600) return std::to_string(seconds / 60) + " min";
  if (seconds < 86400) return std::to_string(seconds / 3600) + " h";
  return std::to_string(seconds / 86400) + " d";
}

std::string shownCountText(std::size_t shown, std::size_t total, bool filtered) {
  if (filtered) return std::to_string(shown) + " of " + std::to_string(total);
  return std::to_string(total) + (total == 1 ? " device" : " devices");
}

std::string universeExplanation(const SummaryInfo& info) {
  const std::uint32_t first = firstUniverse(info);
  const std::uint32_t count = universeCount(info);
  std::string text = universeTooltip(first);
  if (count > 1)
    text += "\nIts " + std::to_string(count) + " outputs: " + universeNumberText(first) + " to " +
            universeNumberText(first + count - 1) + ".";
  return text;
}

std::string noDialogText(const SummaryInfo& info) {
  std::string model = modelName(info.typeCode());
  if (model.empty()) {
    char code[32];
    std::snprintf(code, sizeof code, "type %08X", static_cast<unsigned>(info.typeCode()));
    model = code;
  }
  return "This program has no configuration dialog for " + model + " devices.";
}

}  // namespace tavrik
