/*
 * Lists the setting names of catalogue families without asking any device. For each chosen model
 * it builds a record holding only the type code, makes that family's settings object over a
 * transport that never answers, and asks it to describe its values. runNamesCommand prints those
 * descriptions as plain lines under a heading per model, or as one JSON array of models with their
 * names.
 */
#include "cli/names_command.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/record_output.h"
#include "cli/typed_value.h"
#include "core/bytes.h"
#include "core/catalogue.h"
#include "factory/device_settings_factory.h"
#include "settings/choice_list.h"

namespace tavrik::cli {

namespace {

// Descriptions need no exchange: a transport that never answers.
class SilentTransport : public Transport {
 public:
  // Answers every request with -1 and touches neither buffer.
  int SendRequest(std::span<const std::uint8_t>, std::span<std::uint8_t>, int) override { return -1; }
};

std::vector<ValueDescription> descriptionsOf(std::uint32_t typeCode) {
  // Only the type code is filled in, written little-endian at its record offset; the rest of the
  // record keeps its default bytes.
  SummaryInfo device;
  putU32LE(device.bytes, record::kTypeCode, typeCode);
  SilentTransport silent;
  return makeDeviceSettings(device, silent)->describe();
}

std::vector<CatalogueEntry> chosenModels(const std::string& modelType) {
  std::vector<CatalogueEntry> chosen;
  for (const CatalogueEntry& e : typeCatalogue()) {
    // An empty modelType keeps every entry; otherwise an entry is kept when the text matches its
    // model name or its type code text under sameLetters, so one word can choose several entries.
    if (modelType.empty() || sameLetters(e.modelName, modelType) || sameLetters(typeText(e.typeCode), modelType))
      chosen.push_back(e);
  }
  return chosen;
}

void printPlain(std::ostream& out, const CatalogueEntry& model) {
  out << "# " << model.modelName << " (" << typeText(model.typeCode) << ")\n";
  for (const ValueDescription& d : descriptionsOf(model.typeCode))
    out << d.name << "  " << kindName(d.kind) << ": " << allowedText(d) << '\n';
}

nlohmann::ordered_json jsonOf(const ValueDescription& d) {
  nlohmann::ordered_json value = {{"name", d.name}, {"kind", kindName(d.kind)}};
  // Only whole numbers carry a range, device texts a byte limit and lists their entries; any other
  // kind gets just its name and kind.
  if (d.kind == ValueKind::WholeNumber) {
    value["min"] = d.min;
    value["max"] = d.max;
  } else if (d.kind == ValueKind::DeviceText) {
    value["max_bytes"] = d.maxLength;
  } else if (d.kind == ValueKind::List) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const ChoiceEntry& e : d.entries) {
      nlohmann::ordered_json entry = {{"value", e.id}, {"text", e.english}};
      // The chinese key is left out when that text is empty, rather than written as an empty
      // string.
      if (!e.chinese.empty()) entry["chinese"] = e.chinese;
      entries.push_back(std::move(entry));
    }
    value["entries"] = std::move(entries);
  }
  return value;
}

}  // namespace

int runNamesCommand(const std::string& modelType, bool json, std::ostream& out, std::ostream& err) {
  const std::vector<CatalogueEntry> models = chosenModels(modelType);
  // With an empty modelType this happens only when the catalogue itself is empty.
  if (models.empty()) {
    err << "tavrik-cli: --type: no model named " << modelType << " (model names and type codes: tavrik-cli names)\n";
    return kExitUsage;
  }
  if (!json) {
    for (std::size_t i = 0; i < models.size(); ++i) {
      // A blank line separates models, with none before the first.
      if (i > 0) out << '\n';
      printPlain(out, models[i]);
    }
    return kExitOk;
  }
  nlohmann::ordered_json doc = nlohmann::ordered_json::array();
  for (const CatalogueEntry& m : models) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const ValueDescription& d : descriptionsOf(m.typeCode)) names.push_back(jsonOf(d));
    doc.push_back({{"model", m.modelName}, {"type", typeText(m.typeCode)}, {"names", std::move(names)}});
  }
  out << doc.dump(2) << '\n';
  return kExitOk;
}

}  // namespace tavrik::cli
