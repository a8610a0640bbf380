#include "sitefile/site_export.h"

#include "servers/server_values.h"
#include "sitefile/device_session.h"
#include "sitefile/family_blocks.h"
#include "sitefile/site_json.h"

namespace tavrik::site {

namespace {

constexpr const char* kMasked = "********";

std::map<std::string, Bytes> withoutSecrets(std::uint32_t typeCode, std::map<std::string, Bytes> blocks) {
  for (auto& [name, bytes] : blocks) {
    const Bytes zeros(bytes.size(), 0);
    copyRanges(secretRanges(typeCode, name), zeros, bytes);
  }
  return blocks;
}

}  // namespace

DeviceSettings readSettings(const SummaryInfo& device, Transport& transport, bool secrets) {
  const auto session = DeviceSession::create(device, transport);
  DeviceSettings settings;
  settings.secrets = secrets;
  settings.error = firstFailure(session->read());
  settings.info = session->info();
  for (const NamedValue& v : session->values()) {
    const bool hide = !secrets && isSecretValue(v.name);
    settings.values.push_back({v.name, hide ? kMasked : v.value, v.enabled});
  }
  settings.blocks = secrets ? session->blocks() : withoutSecrets(device.typeCode(), session->blocks());
  return settings;
}

ExportResult exportSite(const std::vector<SiteDevice>& listed, Transport& transport, const ExportOptions& options,
                        const ExportProgress& progress) {
  ExportResult result;
  result.document.created = utcNow();
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (progress && !progress(i, listed.size(), listed[i])) {
      result.cancelled = true;
      break;
    }
    SiteDevice device = listed[i];
    if (options.settings) {
      device.settings = readSettings(device.record, transport, options.secrets);
      if (!device.settings->error.empty()) ++result.failures;
    }
    result.document.devices.push_back(std::move(device));
  }
  return result;
}

}  // namespace tavrik::site
