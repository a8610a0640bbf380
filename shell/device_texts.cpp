#include "shell/device_texts.h"

#include <cstdio>

#include "core/catalogue.h"
#include "core/device_conflicts.h"

namespace tavrik {

namespace {

// "01-2-3" for universe u counted from 0.
std::string netSubUniverse(std::uint32_t u) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X-%X-%X", (u >> 8) & 0xFFu, (u >> 4) & 0x0Fu, u & 0x0Fu);
  return text;
}

}  // namespace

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

std::string universeExplanation(const SummaryInfo& info) {
  const std::uint32_t first = firstUniverse(info);
  const std::uint32_t count = universeCount(info);
  std::string text = "Universe " + std::to_string(first + 1) + " counted from 1 = " + netSubUniverse(first) +
                     " as Net-Sub-Universe";
  if (count > 1) {
    const std::uint32_t last = first + count - 1;
    text += "\nits " + std::to_string(count) + " outputs: " + std::to_string(first + 1) + " to " +
            std::to_string(last + 1) + " = " + netSubUniverse(first) + " to " + netSubUniverse(last);
  }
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
