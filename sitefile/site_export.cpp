/*
 * Reads devices' settings for export. readSettings builds a settings model for one device, reads
 * it once, and copies out its information, its values and its raw blocks. Without secrets, those
 * values are masked and the secret bytes in the blocks are zeroed. exportSite copies each listed
 * device in order and adds its settings when asked. A device whose read failed still counts in
 * failures and is kept.
 */
#include "sitefile/site_export.h"

#include "factory/device_settings_factory.h"
#include "sitefile/family_blocks.h"
#include "sitefile/site_json.h"

namespace tavrik::site {

namespace {

constexpr const char* kMasked = "********";

std::map<std::string, Bytes> withoutSecrets(std::uint32_t typeCode, std::map<std::string, Bytes> blocks) {
  for (auto& [name, bytes] : blocks) {
    const Bytes zeros(bytes.size(), 0);
    // secretRanges gives the secret byte ranges for this type and block; a zero buffer of the same
    // size is copied over them.
    copyRanges(secretRanges(typeCode, name), zeros, bytes);
  }
  return blocks;
}

}  // namespace

SavedSettings readSettings(const SummaryInfo& device, Transport& transport, bool secrets) {
  const auto read = makeDeviceSettings(device, transport);
  SavedSettings settings;
  settings.secrets = secrets;
  // A failed read is recorded, not thrown; the values and blocks gathered are kept whatever was
  // read.
  settings.error = read->read().firstFailure();
  // The file names the information without the "info." of `show`.
  for (const NamedValue& v : read->information()) settings.info[v.name.substr(v.name.find('.') + 1)] = v.value;
  for (const auto& [v, description] : read->describedValues()) {
    const bool hide = !secrets && description.kind == ValueKind::Secret;
    settings.values.push_back({v.name, hide ? kMasked : v.value, v.enabled});
  }
  settings.blocks = secrets ? read->blocks() : withoutSecrets(device.typeCode(), read->blocks());
  return settings;
}

ExportResult exportSite(const std::vector<SiteDevice>& listed, Transport& transport, const ExportOptions& options,
                        const ExportProgress& progress) {
  ExportResult result;
  result.document.created = utcNow();
  for (std::size_t i = 0; i < listed.size(); ++i) {
    // Returning false stops before device i is read; devices 0 to i-1 stay in the document.
    if (progress && !progress(i, listed.size(), listed[i])) {
      result.cancelled = true;
      break;
    }
    SiteDevice device = listed[i];
    if (options.settings) {
      device.settings = readSettings(device.record, transport, options.secrets);
      // A device counts as a failure when its settings read reports an error; it is still added to
      // the document.
      if (!device.settings->error.empty()) ++result.failures;
    }
    result.document.devices.push_back(std::move(device));
  }
  return result;
}

}  // namespace tavrik::site
