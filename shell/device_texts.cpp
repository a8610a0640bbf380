#include "shell/device_texts.h"

#include "core/catalogue.h"

namespace tavrik {

std::array<std::string, kDeviceColumnCount> deviceRowTexts(const SummaryInfo& info, int rowNumber) {
  return {std::to_string(rowNumber),  modelName(info.typeCode()), info.macText(),
          info.ipText(),              info.name(),                info.universeText(),
          info.uniCountText(),        info.description()};
}

std::array<std::string, kSearchColumnCount> searchRowTexts(const SummaryInfo& info, int rowNumber) {
  return {std::to_string(rowNumber), modelName(info.typeCode()), info.macText(), info.ipText()};
}

}  // namespace tavrik
