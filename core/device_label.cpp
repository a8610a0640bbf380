/*
 * Joins the model name and the device name with single spaces, skips either when empty, then adds
 * the address in parentheses.
 */
#include "core/device_label.h"

#include "core/catalogue.h"

namespace tavrik {

std::string deviceLabel(const SummaryInfo& info) {
  std::string label;
  for (const std::string& part : {modelName(info.typeCode()), info.name()}) {
    if (part.empty()) continue;
    if (!label.empty()) label += ' ';
    label += part;
  }
  if (!label.empty()) label += ' ';
  return label + "(" + info.ipText() + ")";
}

}  // namespace tavrik
